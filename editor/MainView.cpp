#include "Main.h"

#include "GlyphTable.h"
#include "GridEditor.h"
#include "GridZoom.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

const QString gridZoomValue = QStringLiteral("GridZoom");
const QString tableDotSizeValue = QStringLiteral("GlyphTableDotSize");

} // namespace

void TMainForm::createViewMenu()
{
    View1 = new QMenu(QStringLiteral("&View"), this);
    const auto item = [this](const QString &caption, const QList<QKeySequence> &shortcuts,
                             const std::function<void()> &handler) {
        QAction *action = View1->addAction(caption);
        action->setShortcuts(shortcuts);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    // Ctrl and = is Ctrl and + without Shift on many keyboards.
    ZoomIn1 = item(QStringLiteral("Zoom &In"),
                   {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                   [this] { Editor->zoomBy(1); });
    ZoomOut1 = item(QStringLiteral("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                    [this] { Editor->zoomBy(-1); });
    ZoomFit1 = item(QStringLiteral("&Fit"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] {
        Editor->setZoom(FitZoom);
        // A second Fit changes nothing but the action's mark.
        updateActions();
    });
    ZoomFit1->setCheckable(true);

    View1->addSeparator();
    QMenu *table = View1->addMenu(QStringLiteral("Glyph &Table Dot Size"));
    auto *group = new QActionGroup(this);
    for (int dots = TGlyphTable::FitDots; dots <= TGlyphTable::MaxDotSize; ++dots) {
        QAction *action =
            group->addAction(dots == TGlyphTable::FitDots ? QStringLiteral("Fit")
                                                          : QStringLiteral("%1 px").arg(dots));
        action->setCheckable(true);
        action->setData(dots);
        connect(action, &QAction::triggered, this, [this, dots] { GlyphTable->setDotSize(dots); });
        table->addAction(action);
        TableDotSizes.append(action);
    }
}

// Each zoom is stored as it changes.
void TMainForm::restoreZooms()
{
    Editor->setZoom(ReadZoom(gridZoomValue, FitZoom, isGridZoom));
    GlyphTable->setDotSize(
        ReadZoom(tableDotSizeValue, TGlyphTable::FitDots, TGlyphTable::isDotSize));
    connect(Editor, &TGridEditor::zoomChanged, this,
            [](int zoom) { WriteZoom(gridZoomValue, zoom); });
    connect(GlyphTable, &TGlyphTable::dotSizeChanged, this, [this](int dots) {
        WriteZoom(tableDotSizeValue, dots);
        updateActions();
    });
}
