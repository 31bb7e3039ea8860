#include "Main.h"

#include "DrawTool.h"
#include "GridEditor.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <utility>

void TMainForm::createToolItems()
{
    auto *group = new QActionGroup(this);
    Edit1->addSeparator();
    Toolbar971->addSeparator();
    for (const TDrawToolInfo &info : drawTools()) {
        QAction *action = group->addAction(info.MenuText);
        action->setCheckable(true);
        action->setData(info.Caption);
        connect(action, &QAction::triggered, this,
                [this, caption = info.Caption] { selectTool(caption); });
        Edit1->addAction(action);
        Toolbar971->addAction(action);
        ToolItems.append(action);
    }
}

void TMainForm::selectTool(const QString &caption)
{
    Editor->selectTool(caption);
}

void TMainForm::createGlyphCommands()
{
    using Handler = void (TMainForm::*)();
    const auto command = [this](const QString &caption, Handler handler) {
        QAction *action = new QAction(caption, this);
        connect(action, &QAction::triggered, this, handler);
        EditPMenu->addAction(action);
        return action;
    };
    FlipHorizontal1 = command(QStringLiteral("Flip Horizontal"), &TMainForm::FlipHorizontal1Click);
    FlipVertical1 = command(QStringLiteral("Flip Vertical"), &TMainForm::FlipVertical1Click);
    Rotate1801 = command(QStringLiteral("Rotate 180\u00B0"), &TMainForm::Rotate1801Click);
    RotateLeft1 = command(QStringLiteral("Rotate 90\u00B0 Left"), &TMainForm::RotateLeft1Click);
    RotateRight1 = command(QStringLiteral("Rotate 90\u00B0 Right"), &TMainForm::RotateRight1Click);
    // The Edit menu offers them after Paste.
    QAction *beforeCommands = CharacterPreview1;
    for (QAction *action : {FlipHorizontal1, FlipVertical1, Rotate1801, RotateLeft1, RotateRight1})
        Edit1->insertAction(beforeCommands, action);
    Edit1->insertSeparator(beforeCommands);
}

void TMainForm::FlipHorizontal1Click()
{
    Editor->applyToGlyph(QStringLiteral("Flip Horizontal"), FlipGlyphHorizontal);
}
void TMainForm::FlipVertical1Click()
{
    Editor->applyToGlyph(QStringLiteral("Flip Vertical"), FlipGlyphVertical);
}
void TMainForm::Rotate1801Click()
{
    Editor->applyToGlyph(QStringLiteral("Rotate 180\u00B0"), RotateGlyph180);
}
void TMainForm::RotateLeft1Click()
{
    if (RotateLeft1->isEnabled())
        Editor->applyToGlyph(QStringLiteral("Rotate Left"), RotateGlyphLeft);
}
void TMainForm::RotateRight1Click()
{
    if (RotateRight1->isEnabled())
        Editor->applyToGlyph(QStringLiteral("Rotate Right"), RotateGlyphRight);
}

void TMainForm::createKeyboard()
{
    const auto key = [this](const QKeySequence &shortcut, void (TMainForm::*handler)()) {
        auto *action = new QAction(this);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    PrevChar1 = key(QKeySequence(Qt::Key_PageUp), &TMainForm::PrevCharBtnClick);
    NextChar1 = key(QKeySequence(Qt::Key_PageDown), &TMainForm::NextCharBtnClick);
    connect(Editor, &TGridEditor::pointerCellChanged, this, &TMainForm::showPointerCell);
}

// The status bar's cell panel counts from 0. It is written with the next
// pass of the event loop, as the grid is painted: a fast stroke passes
// several cells between two pictures.
void TMainForm::showPointerCell()
{
    if (std::exchange(FPointerCellPending, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FPointerCellPending = false;
            const QPoint cell = Editor->pointerCell();
            if (cell.isNull())
                SBarPanels[2]->clear();
            else
                SBarPanels[2]->setText(QString::number(cell.x() - 1) + QStringLiteral(", ") +
                                       QString::number(cell.y() - 1));
        },
        Qt::QueuedConnection);
}
