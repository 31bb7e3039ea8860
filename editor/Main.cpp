#include "Main.h"

#include "DockMenuBar.h"
#include "DotDisplay.h"
#include "FontSel.h"
#include "FormatText.h"
#include "Image.h"
#include "Preview.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <memory>

TMainForm *MainForm = nullptr;

namespace {

QSize screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    MainForm = this;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    resize(687, 515);

    createMenus();
    createToolBars();
    createWorkArea();
    createStatusBar();
    const QString fontFilter = QStringLiteral("Font files|*.FNT|All files|*.*");
    OpenDialog1 = {QStringLiteral("Open Font file"), fontFilter, QString(), false};
    SaveDialog1 = {QStringLiteral("Save Font"), fontFilter, QString(), true};

    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
    if (MainForm == this)
        MainForm = nullptr;
}

bool TMainForm::ReadRegistry() { return ::ReadRegistry(Settings); }

void TMainForm::FormCreate()
{
    if (!ReadRegistry()) {
        Settings = TEditorSettings();
        SetGridColors(Grid, Settings.EditorFontOnColor, Settings.EditorFontOffColor,
                      Settings.EditorGridColor);
    }
    const TAnimation animation = Settings.AnimatedMenus ? TAnimation::anSmart : TAnimation::anNone;
    MainMenu98->setOpenAnimation(animation);
    MainMenu98->setCloseAnimation(animation);

    FreeGlyphSet(Glyphs);
    CopyBuffer.reset();
    CurrentChar = 32;
    UpdateCharIndicator();

    // The image's canvas is as large as the screen, so any grid fits on it.
    WorkImage->setGeometry(QRect(QPoint(0, 0), screenSize()));
    WorkImage->setCanvasSize(screenSize(), palette().color(QPalette::Button));
    ClearWorkImage();
    WorkImage->resize(WorkArea->size());

    FontLoaded = false;
    FontWidth = 5;
    FontHeight = 7;
    StartChar = 0;
    EndChar = 255;
    MouseIsDown = 0;
    LastMouseX = -1;
    LastMouseY = -1;
    LastCell.Col = -1;
    LastCell.Row = -1;

    setWindowTitle(QStringLiteral("Dotsmith v1.0 Test-Release"));
    UpdateStatusBar();
    SetWindowTitle(QStringLiteral("None"));
    MainMenu98->RebuildButtons();
}

void TMainForm::FormDestroy()
{
    if (CharacterPreview1->isChecked() && PrevForm)
        releasePreview();
    FreeGlyphSet(Glyphs);
    CopyBuffer.reset();
}

// The work area changes size with the window and whenever a bar is docked
// elsewhere, shown or hidden.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == WorkArea && event->type() == QEvent::Resize)
        FormResize();
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::FormResize()
{
    if (!FontLoaded)
        return;
    WorkImage->hide();
    WorkImage->setGeometry(QRect(QPoint(0, 0), screenSize()));
    ClearWorkImage();
    PlaceGrid();
    DrawEmptyGrid(WorkImage->Canvas(), Grid);
    DrawGlyph(WorkImage->Canvas(), Grid, Glyphs[CurrentChar].get());
    DrawGridLines(WorkImage->Canvas(), Grid);
    WorkImage->show();
}

void TMainForm::PlaceGrid()
{
    const int areaWidth = WorkArea->width();
    const int areaHeight = WorkArea->height();
    CalcGridLayout(areaWidth, areaHeight - 4, FontWidth, FontHeight, 1, gmSquareByHeight, Grid);
    const QSize gridSize(qMax(0, Grid.TotalWidth), qMax(0, Grid.TotalHeight));
    // A window larger than the screen still gets its whole grid drawn.
    if (gridSize.width() > WorkImage->Canvas().width() ||
        gridSize.height() > WorkImage->Canvas().height())
        WorkImage->setCanvasSize(gridSize.expandedTo(WorkImage->Canvas().size()),
                                 palette().color(QPalette::Button));
    WorkImage->setGeometry((areaWidth - 4) / 2 + 2 - Grid.TotalWidth / 2,
                           (areaHeight - 4) / 2 + 2 - Grid.TotalHeight / 2, gridSize.width(),
                           gridSize.height());
}

void TMainForm::ClearWorkImage()
{
    WorkImage->Canvas().fill(palette().color(QPalette::Button));
    WorkImage->update();
}

void TMainForm::UpdateCharIndicator()
{
    const std::string text =
        FormatText("%03d:%c", {TFormatArg::integer(CurrentChar),
                               TFormatArg::character(char(CurrentChar))});
    ShowChar->setCaption(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

void TMainForm::UpdateStatusBar()
{
    const std::string text = FormatText(
        "W = %3d, H = %3d", {TFormatArg::integer(FontWidth), TFormatArg::integer(FontHeight)});
    SBarPanels[0]->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

void TMainForm::SetWindowTitle(const QString &Title)
{
    setWindowTitle(QStringLiteral("Dotsmith v1.0 Test-Release - ") + Title);
}

void TMainForm::RefreshGlyph()
{
    SetGridColors(Grid, Settings.EditorFontOnColor, Settings.EditorFontOffColor,
                  Settings.EditorGridColor);
    DrawGlyph(WorkImage->Canvas(), Grid, Glyphs[CurrentChar].get());
    WorkImage->repaint();
    RefreshPreview(Glyphs[CurrentChar].get());
}

void TMainForm::PrevCharBtnClick()
{
    if (!FontLoaded || StartChar >= CurrentChar)
        return;
    --CurrentChar;
    UpdateCharIndicator();
    RefreshGlyph();
}

void TMainForm::NextCharBtnClick()
{
    if (!FontLoaded || CurrentChar >= EndChar)
        return;
    ++CurrentChar;
    UpdateCharIndicator();
    RefreshGlyph();
}

void TMainForm::ShowCharClick()
{
    if (!FontLoaded)
        return;
    {
        const std::unique_ptr<TFontSelForm> dialog(new TFontSelForm(this));
        FontSelForm = dialog.get();
        dialog->exec();
        FontSelForm = nullptr;
    }
    UpdateCharIndicator();
    RefreshGlyph();
}

void TMainForm::Exit1Click() { close(); }
