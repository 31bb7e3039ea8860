#include "Main.h"

#include "DockMenuBar.h"
#include "DotDisplay.h"
#include "GlyphTable.h"
#include "GridEditor.h"
#include "GridZoom.h"
#include "Image.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

QToolButton *makeToolButton(QWidget *parent, const QIcon &icon, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

QToolButton *makeSpeedButton(QWidget *parent, Qt::ArrowType arrow, const QString &hint, int x,
                             int y)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setToolTip(hint);
    button->setGeometry(x, y, 17, 17);
    return button;
}

} // namespace

void TMainForm::createMenus()
{
    using Handler = void (TMainForm::*)();
    // Items of the main menu also belong to the window, so their shortcuts
    // work while the menu bar is hidden.
    const auto item = [this](QMenu *menu, const QString &caption, const QKeySequence &shortcut,
                             Handler handler) {
        QAction *action = menu->addAction(caption);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };

    File1 = new QMenu(QStringLiteral("&File"), this);
    New1 = item(File1, QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
                &TMainForm::New1Click);
    Load1 = item(File1, QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
                 &TMainForm::Load1Click);
    createFileHabits();
    File1->addSeparator();
    Save1 = item(File1, QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                 &TMainForm::Save1Click);
    SaveAs1 = item(File1, QStringLiteral("Save &As..."), QKeySequence(Qt::Key_F12),
                   &TMainForm::SaveAs1Click);
    SaveasSource1 =
        item(File1, QStringLiteral("Save as S&ource"), {}, &TMainForm::SaveasSource1Click);
    Export1 = item(File1, QStringLiteral("&Export..."), QKeySequence(Qt::CTRL | Qt::Key_E),
                   &TMainForm::Export1Click);
    File1->addSeparator();
    Import1 = item(File1, QStringLiteral("&Import..."), {}, &TMainForm::Import1Click);
    File1->addSeparator();
    Exit1 = item(File1, QStringLiteral("E&xit"), {}, &TMainForm::Exit1Click);

    Edit1 = new QMenu(QStringLiteral("&Edit"), this);
    Undo1 = item(Edit1, QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                 &TMainForm::Undo1Click);
    Redo1 = item(Edit1, QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                 &TMainForm::Redo1Click);
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Edit1->addSeparator();
    Copy1 = item(Edit1, QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                 &TMainForm::Copy1Click);
    Paste1 = item(Edit1, QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
                  &TMainForm::Paste1Click);
    Edit1->addSeparator();
    CharacterPreview1 = Edit1->addAction(QStringLiteral("C&haracter Preview"));
    CharacterPreview1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    CharacterPreview1->setCheckable(true);
    // A group shows the radio-style mark; the handler alone sets the mark.
    auto *previewGroup = new QActionGroup(this);
    previewGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    previewGroup->addAction(CharacterPreview1);
    connect(CharacterPreview1, &QAction::triggered, this, [this](bool checked) {
        CharacterPreview1->setChecked(!checked);
        CharacterPreview1Click();
    });
    addAction(CharacterPreview1);
    Edit1->addSeparator();
    Preferences1 = item(Edit1, QStringLiteral("P&references"), {}, &TMainForm::Preferences1Click);

    Help1 = new QMenu(QStringLiteral("&Help"), this);
    Contents1 = item(Help1, QStringLiteral("&Contents"), {}, &TMainForm::Contents1Click);
    Help1->addSeparator();
    About1 = item(Help1, QStringLiteral("&About"), {}, &TMainForm::About1Click);

    createViewMenu();
    MainMenu1 = {File1, Edit1, View1, Help1};

    EditPMenu = new QMenu(this);
    EditPMenu->addAction(Undo1);
    EditPMenu->addAction(Redo1);
    EditPMenu->addSeparator();
    Copy2 = EditPMenu->addAction(QStringLiteral("Copy"), this, &TMainForm::Copy2Click);
    Paste2 = EditPMenu->addAction(QStringLiteral("Paste"), this, &TMainForm::Paste2Click);
    EditPMenu->addSeparator();
    Clear1 = EditPMenu->addAction(QStringLiteral("Clear"), this, &TMainForm::Clear1Click);
    Fill1 = EditPMenu->addAction(QStringLiteral("Fill"), this, &TMainForm::Fill1Click);
    Invert1 = EditPMenu->addAction(QStringLiteral("Invert"), this, &TMainForm::Invert1Click);
}

void TMainForm::createToolBars()
{
    MainMenu98 = new TDockMenuBar(QStringLiteral("Main Menu"), this);
    MainMenu98->setMenus(MainMenu1);
    addToolBar(Qt::TopToolBarArea, MainMenu98);
    connect(MainMenu98, &QToolBar::topLevelChanged, this, &TMainForm::MainMenu98DockChanged);
    connect(MainMenu98, &QToolBar::orientationChanged, this, &TMainForm::MainMenu98DockChanged);
    connect(MainMenu98, &QToolBar::visibilityChanged, this, &TMainForm::MainMenu98VisibleChanged);
    addToolBarBreak(Qt::TopToolBarArea);

    Toolbar971 = new QToolBar(QStringLiteral("Tools"), this);
    Toolbar971->setObjectName(QStringLiteral("Tools"));
    Toolbar971->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBar(Qt::TopToolBarArea, Toolbar971);
    connect(Toolbar971, &QToolBar::topLevelChanged, this, &TMainForm::Toolbar971DockChanged);
    connect(Toolbar971, &QToolBar::orientationChanged, this, &TMainForm::Toolbar971DockChanged);
    connect(Toolbar971, &QToolBar::visibilityChanged, this, &TMainForm::Toolbar971VisibleChanged);

    QStyle *s = style();
    NewBtn = makeToolButton(Toolbar971, s->standardIcon(QStyle::SP_FileIcon),
                            QStringLiteral("New Font"));
    OpenBtn = makeToolButton(Toolbar971, s->standardIcon(QStyle::SP_DialogOpenButton),
                             QStringLiteral("Open Font file"));
    SaveBtn = makeToolButton(Toolbar971, s->standardIcon(QStyle::SP_DialogSaveButton),
                             QStringLiteral("Save current font"));
    PrevCharBtn = makeToolButton(Toolbar971, s->standardIcon(QStyle::SP_ArrowLeft),
                                 QStringLiteral("Previous font"));
    NextCharBtn = makeToolButton(Toolbar971, s->standardIcon(QStyle::SP_ArrowRight),
                                 QStringLiteral("Next font"));

    ShowChar = new TDotDisplay(Toolbar971);
    ShowChar->setDotMatrix(dos5x7);
    ShowChar->setPixelSize(pix3x3);
    ShowChar->setPixelSpacing(1);
    ShowChar->setCharSpacing(2);
    ShowChar->setLineSpacing(2);
    ShowChar->setBorderSpace(2);
    ShowChar->setTextLines(1);
    ShowChar->setNoOfChars(5);
    ShowChar->setPixelOff(0xAAAAAA);
    ShowChar->setCaption(QStringLiteral("000:A"));
    ShowChar->setToolTip(QStringLiteral("Click to select character"));

    Panel1 = new QWidget(Toolbar971);
    Panel1->setFixedSize(51, 34);
    Left_Button = makeSpeedButton(Panel1, Qt::LeftArrow, QStringLiteral("Move font left"), 0, 8);
    Up_Button = makeSpeedButton(Panel1, Qt::UpArrow, QStringLiteral("Move font up"), 17, 0);
    Down_Button = makeSpeedButton(Panel1, Qt::DownArrow, QStringLiteral("Move font down"), 17, 17);
    Right_Button =
        makeSpeedButton(Panel1, Qt::RightArrow, QStringLiteral("Move font right"), 34, 8);

    Toolbar971->addWidget(NewBtn);
    Toolbar971->addWidget(OpenBtn);
    Toolbar971->addWidget(SaveBtn);
    Toolbar971->addSeparator();
    Toolbar971->addWidget(PrevCharBtn);
    Toolbar971->addWidget(ShowChar);
    Toolbar971->addWidget(NextCharBtn);
    Toolbar971->addSeparator();
    Toolbar971->addSeparator();
    Toolbar971->addWidget(Panel1);

    connect(NewBtn, &QToolButton::clicked, this, &TMainForm::NewBtnClick);
    connect(OpenBtn, &QToolButton::clicked, this, &TMainForm::OpenBtnClick);
    connect(SaveBtn, &QToolButton::clicked, this, &TMainForm::SaveBtnClick);
    connect(PrevCharBtn, &QToolButton::clicked, this, &TMainForm::PrevCharBtnClick);
    connect(NextCharBtn, &QToolButton::clicked, this, &TMainForm::NextCharBtnClick);
    connect(ShowChar, &TDotDisplay::clicked, this, &TMainForm::ShowCharClick);
    connect(Left_Button, &QToolButton::clicked, this, &TMainForm::Left_ButtonClick);
    connect(Up_Button, &QToolButton::clicked, this, &TMainForm::Up_ButtonClick);
    connect(Down_Button, &QToolButton::clicked, this, &TMainForm::Down_ButtonClick);
    connect(Right_Button, &QToolButton::clicked, this, &TMainForm::Right_ButtonClick);
}

void TMainForm::createWorkArea()
{
    Editor = new TGridEditor(Document, Settings, this);
    WorkArea = Editor->workArea();
    WorkImage = Editor->image();
    setCentralWidget(WorkArea);
    connect(Editor, &TGridEditor::contextMenuRequested, this,
            [this](const QPoint &globalPos) { EditPMenu->popup(globalPos); });
}

void TMainForm::createStatusBar()
{
    SBar1 = statusBar();
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(8);
    SBar1->setFont(font);
    const int widths[4] = {120, 100, 50, 160};
    for (int i = 0; i < 4; ++i) {
        SBarPanels[i] = new QLabel(SBar1);
        SBarPanels[i]->setFixedWidth(widths[i]);
        SBarPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A panel of fixed size takes new text without laying out the bar
        // again, which the pointer panel does at every move over the grid.
        SBarPanels[i]->setFixedHeight(SBarPanels[i]->sizeHint().height());
        SBar1->addWidget(SBarPanels[i]);
    }
}

// The bars have no way to be hidden, so they offer none.
QMenu *TMainForm::createPopupMenu()
{
    return nullptr;
}

void TMainForm::updateActions()
{
    const bool loaded = Document->FontLoaded();
    // Undo and Redo name the step they would undo or redo.
    const QUndoStack *history = Document->history();
    const auto label = [](const QString &verb, const QString &step) {
        return step.isEmpty() ? verb : verb + QLatin1Char(' ') + step;
    };
    Undo1->setText(label(QStringLiteral("Undo"), history->undoText()));
    Undo1->setEnabled(history->canUndo());
    Redo1->setText(label(QStringLiteral("Redo"), history->redoText()));
    Redo1->setEnabled(history->canRedo());
    Export1->setEnabled(loaded);
    for (QAction *metricsCommand : {FontProperties1, SetWidth1, FitWidths1, Monospace1})
        metricsCommand->setEnabled(loaded);
    for (QAction *copy : {Copy1, Copy2})
        copy->setEnabled(loaded);
    for (QAction *paste : {Paste1, Paste2})
        paste->setEnabled(Editor->hasCopy());
    // A quarter turn needs a square glyph.
    const bool square = loaded && Document->FontWidth() == Document->FontHeight();
    RotateLeft1->setEnabled(square);
    RotateRight1->setEnabled(square);
    for (QAction *toolItem : ToolItems)
        toolItem->setChecked(toolItem->data().toString() == Editor->toolCaption());
    for (QAction *zoom : {ZoomIn1, ZoomOut1, ZoomFit1})
        zoom->setEnabled(loaded);
    ZoomFit1->setChecked(Editor->zoom() == FitZoom);
    for (QAction *dots : TableDotSizes)
        dots->setChecked(dots->data().toInt() == GlyphTable->dotSize());
}
