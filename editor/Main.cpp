#include "Main.h"

#include "About.h"
#include "Application.h"
#include "DockMenuBar.h"
#include "DotDisplay.h"
#include "FontSel.h"
#include "FormatText.h"
#include "GridEditor.h"
#include "Image.h"
#include "Preview.h"
#include "Prompts.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <memory>

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    resize(687, 515);

    Document = new TFontDocument(this);
    createMenus();
    createToolBars();
    createWorkArea();
    createStatusBar();
    createToolItems();
    createGlyphCommands();
    createSelectionItems();
    createKeyboard();
    createMetricCommands();
    createDocks();
    restoreZooms();
    OpenDialog1 = {QStringLiteral("Open Font file"),
                   QStringLiteral("Font files|*.FNT;*.BDF|All files|*.*"), QString(), false};
    SaveDialog1 = {QStringLiteral("Save Font"),
                   QStringLiteral("Font files|*.FNT|BDF fonts|*.BDF|All files|*.*"), QString(),
                   true};

    FormCreate();
    connectDocument();
    updateActions();
}

TMainForm::~TMainForm()
{
    // Docks hidden as the window goes are not the user's choice.
    for (const QAction *dockItem : {GlyphTable1, SampleText1})
        disconnect(dockItem, nullptr, this, nullptr);
    // The document outlives the window's own members as a child.
    disconnect(Document, nullptr, this, nullptr);
    disconnect(Document->history(), nullptr, this, nullptr);
    FormDestroy();
}

bool TMainForm::ReadRegistry()
{
    return ::ReadRegistry(Settings);
}

void TMainForm::FormCreate()
{
    if (!ReadRegistry())
        Settings = TEditorSettings();
    applyMenuAnimation();

    Document->unload();
    showCurrentChar();
    WorkImage->resize(WorkArea->size());

    setWindowTitle(programCaption());
    UpdateStatusBar();
    SetWindowTitle(QStringLiteral("None"));
    MainMenu98->RebuildButtons();
}

void TMainForm::applyMenuAnimation()
{
    const TAnimation animation = Settings.AnimatedMenus ? TAnimation::anSmart : TAnimation::anNone;
    MainMenu98->setOpenAnimation(animation);
    MainMenu98->setCloseAnimation(animation);
}

void TMainForm::FormDestroy()
{
    if (CharacterPreview1->isChecked() && FPreview)
        releasePreview();
}

void TMainForm::FormResize()
{
    Editor->layOut();
}

int TMainForm::currentChar() const
{
    return Document->currentChar();
}

void TMainForm::showCurrentChar()
{
    const int code = currentChar();
    const std::string text =
        FormatText("%03d:%c", {TFormatArg::integer(code), TFormatArg::character(char(code))});
    ShowChar->setCaption(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

void TMainForm::UpdateStatusBar()
{
    const std::string text =
        FormatText("W = %3d, H = %3d", {TFormatArg::integer(Document->FontWidth()),
                                        TFormatArg::integer(Document->FontHeight())});
    SBarPanels[0]->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

void TMainForm::SetWindowTitle(const QString &Title)
{
    setWindowTitle(programCaption() + QStringLiteral(" - ") + Title);
}

// The document keeps the current character inside the range.
void TMainForm::PrevCharBtnClick()
{
    if (Document->FontLoaded())
        Document->setCurrentChar(currentChar() - 1);
}

void TMainForm::NextCharBtnClick()
{
    if (Document->FontLoaded())
        Document->setCurrentChar(currentChar() + 1);
}

void TMainForm::ShowCharClick()
{
    if (!Document->FontLoaded())
        return;
    int chosen = currentChar();
    {
        const std::unique_ptr<TFontSelForm> dialog(new TFontSelForm(
            this, Document->StartChar(), Document->EndChar(), chosen, &Document->font()));
        FontSelForm = dialog.get();
        if (dialog->exec() == QDialog::Accepted)
            chosen = dialog->CharNo();
        FontSelForm = nullptr;
    }
    makeCurrent(chosen);
}

// The same character is drawn again, as a Cancel of the dialog shows.
void TMainForm::makeCurrent(int code)
{
    if (code == currentChar())
        Editor->redraw();
    Document->setCurrentChar(code);
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    Editor->endDrag();
    if (Document->isModified()) {
        const TModalResult answer = prompts().messageBox(
            QStringLiteral("Save changes to %1?").arg(Document->FontTitle()), applicationTitle(),
            TMsgDlgType::mtConfirmation, mbSave | mbDiscard | mbCancel);
        if (answer == mrCancel || answer == mrNone || (answer == mrSave && !saveFont())) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

// A stroke never outlives the input: another window taking it swallows the
// button's release.
void TMainForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        Editor->endDrag();
    QMainWindow::changeEvent(event);
}

void TMainForm::connectDocument()
{
    connect(Document, &TFontDocument::currentCharChanged, this, &TMainForm::showCurrentChar);
    connect(Document, &TFontDocument::modifiedChanged, this, &TMainForm::showModified);
    connect(Document, &TFontDocument::fontReplaced, this, &TMainForm::UpdateStatusBar);
    connect(Document->history(), &QUndoStack::indexChanged, this, &TMainForm::updateActions);
    connect(Document->history(), &QUndoStack::cleanChanged, this, &TMainForm::updateActions);
    connect(Document, &TFontDocument::fontReplaced, this, &TMainForm::updateActions);
    connect(Editor, &TGridEditor::stateChanged, this, &TMainForm::updateActions);
}

void TMainForm::showModified(bool modified)
{
    SBarPanels[1]->setText(modified ? QStringLiteral("Modified") : QString());
}
