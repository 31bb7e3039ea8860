#include "SaveSource.h"

#include "Application.h"
#include "CharText.h"
#include "FontSource.h"
#include "ModalWindow.h"
#include "NumberText.h"
#include "SourceText.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

TSourceForm *SourceForm = nullptr;

namespace {

// The glyph set has codes 0..255 only.
constexpr int lastCharCode = 255;

// Shows the export's progress in the dialog's bar, painted at once since the
// export runs without returning to the event loop.
class TProgressBarAdapter : public TProgress {
public:
    explicit TProgressBarAdapter(QProgressBar *bar) : FBar(bar) {}
    void setMinimum(int value) override { FBar->setMinimum(value); }
    void setMaximum(int value) override { FBar->setMaximum(value); }
    void setPosition(int value) override
    {
        FBar->setValue(value);
        FBar->repaint();
    }

private:
    QProgressBar *FBar;
};

// The picture between the range boxes: an arrow from first to last.
QPixmap rangeArrow()
{
    QPixmap pixmap(21, 25);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkBlue, 2));
    painter.drawLine(QPointF(3, 12.5), QPointF(15, 12.5));
    QPainterPath head;
    head.moveTo(19, 12.5);
    head.lineTo(13, 7.5);
    head.lineTo(13, 17.5);
    head.closeSubpath();
    painter.fillPath(head, Qt::darkBlue);
    return pixmap;
}

QLineEdit *makeEdit(QWidget *parent, const QRect &bounds)
{
    auto *edit = new QLineEdit(parent);
    edit->setFont(editBoxFont());
    edit->setGeometry(bounds);
    return edit;
}

QLabel *makeLabel(QWidget *parent, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// "Unit my font-2;" does not compile: both names must be Pascal identifiers.
QString identifierProblem(const QString &box, const QString &name)
{
    if (isNameIn(TLanguage::Pascal, name))
        return QString();
    return QStringLiteral("%1 \"%2\" is not a Pascal identifier: use letters, digits and "
                          "underscores, not starting with a digit, and no reserved word!")
        .arg(box, name);
}

// The export takes the names as 8-bit text, like every character here.
std::string eightBit(const QString &text)
{
    return text.toLatin1().toStdString();
}

} // namespace

TSourceForm::TSourceForm(QWidget *owner, const TFont &font, const QString &fontTitle)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), FFont(font),
      FFontTitle(fontTitle)
{
    setWindowTitle(QStringLiteral("Save as Source code"));
    setFixedSize(357, 221);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(0, 0, 357, 221);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(4, 4, 349, 177);

    Label1 = makeLabel(Panel1, QStringLiteral("Unit name:"), 12, 10);
    UnitEdit = makeEdit(Panel1, QRect(12, 27, 309, 23));
    Label2 = makeLabel(Panel1, QStringLiteral("Font array name:"), 12, 60);
    ArrayEdit = makeEdit(Panel1, QRect(12, 77, 309, 23));
    Label3 = makeLabel(Panel1, QStringLiteral("Font range:"), 12, 110);
    FirstEdit = makeEdit(Panel1, QRect(12, 127, 49, 23));
    Image1 = new QLabel(Panel1);
    Image1->setPixmap(rangeArrow());
    Image1->setGeometry(65, 126, 21, 25);
    LastEdit = makeEdit(Panel1, QRect(90, 127, 49, 23));

    SaveProgress = new QProgressBar(Panel1);
    SaveProgress->setGeometry(152, 129, 185, 19);
    SaveProgress->setTextVisible(false);
    SaveProgress->setRange(32, 127);
    SaveProgress->setValue(32);

    Save_Btn = new QPushButton(QStringLiteral("&SAVE"), this);
    Save_Btn->setGeometry(92, 189, 81, 25);
    EXIT_Btn = new QPushButton(QStringLiteral("&EXIT"), this);
    EXIT_Btn->setGeometry(184, 189, 81, 25);

    SaveDialog1.title = QStringLiteral("Save as Source");
    SaveDialog1.filter = QStringLiteral("Pascal source files|*.PAS|Text files|*.TXT|All files|*.*");
    SaveDialog1.overwritePrompt = true;

    FormCreate();

    connect(FirstEdit, &QLineEdit::textChanged, this, &TSourceForm::FirstEditChange);
    connect(LastEdit, &QLineEdit::textChanged, this, &TSourceForm::LastEditChange);
    connect(Save_Btn, &QPushButton::clicked, this, &TSourceForm::Save_BtnClick);
    connect(EXIT_Btn, &QPushButton::clicked, this, &TSourceForm::EXIT_BtnClick);

    openModalWindow(this);
}

TSourceForm::~TSourceForm()
{
    if (SourceForm == this)
        SourceForm = nullptr;
}

void TSourceForm::FormCreate()
{
    FFirst = FFont.First;
    FLast = FFont.Last;
    FirstEdit->setText(QString::number(FFirst));
    LastEdit->setText(QString::number(FLast));
    FUnitName = FFontTitle;
    UnitEdit->setText(FUnitName);
    FArrayName = QStringLiteral("Char") + FUnitName;
    ArrayEdit->setText(FArrayName);
}

void TSourceForm::rangeBoxChanged(QLineEdit *box, int fallback)
{
    // An empty box is allowed while typing.
    if (box->text().isEmpty() || parseDigits(box->text()))
        return;
    showErrorMessage(QStringLiteral("Only digits allowed!"));
    box->setText(QString::number(fallback));
    box->setFocus();
}

void TSourceForm::FirstEditChange()
{
    rangeBoxChanged(FirstEdit, FFirst);
}

void TSourceForm::LastEditChange()
{
    rangeBoxChanged(LastEdit, FLast);
}

void TSourceForm::refuse(QWidget *focus, const QString &message)
{
    showErrorMessage(message);
    focus->setFocus();
}

bool TSourceForm::refuseEmpty(QLineEdit *box, int fallback, const QString &message)
{
    if (!box->text().isEmpty())
        return false;
    showErrorMessage(message);
    box->setText(QString::number(fallback));
    box->setFocus();
    return true;
}

void TSourceForm::Save_BtnClick()
{
    if (UnitEdit->text().isEmpty())
        return refuse(UnitEdit, QStringLiteral("No unit name specified!"));
    if (ArrayEdit->text().isEmpty())
        return refuse(ArrayEdit, QStringLiteral("The array constant also needs a name!"));
    if (const QString problem = identifierProblem(QStringLiteral("Unit name"), UnitEdit->text());
        !problem.isEmpty())
        return refuse(UnitEdit, problem);
    if (const QString problem =
            identifierProblem(QStringLiteral("Font array name"), ArrayEdit->text());
        !problem.isEmpty())
        return refuse(ArrayEdit, problem);
    if (refuseEmpty(FirstEdit, FFirst, QStringLiteral("You need a value for First font!")))
        return;
    if (refuseEmpty(LastEdit, FLast, QStringLiteral("You need a value for Last font!")))
        return;

    // Kept before the checks below, so a later fallback brings these back.
    // The change handlers let only plain numbers stay in the boxes.
    FFirst = parseDigits(FirstEdit->text()).value_or(FFirst);
    FLast = parseDigits(LastEdit->text()).value_or(FLast);

    // The export indexes the 256 glyphs with these codes.
    if (FFirst > lastCharCode)
        return refuse(FirstEdit, QStringLiteral("Font range must lie within 0 to 255!"));
    if (FLast > lastCharCode)
        return refuse(LastEdit, QStringLiteral("Font range must lie within 0 to 255!"));
    if (FLast < FFirst)
        return refuse(FirstEdit, QStringLiteral("First font must be lower than last!"));

    FUnitName = UnitEdit->text();
    FArrayName = ArrayEdit->text();

    // The compiler finds a unit only by its name: the file must carry it.
    SaveDialog1.fileName = FUnitName + QStringLiteral(".pas");
    QString chosen;
    if (!prompts().saveFileName(SaveDialog1, chosen))
        return;
    FFileName = chosen;

    TProgressBarAdapter progress(SaveProgress);
    if (WriteFontSource(FFileName, FFont, FFirst, FLast, eightBit(FUnitName), eightBit(FArrayName),
                        &progress))
        prompts().messageBox(QStringLiteral("Source creation sucessfu!"), applicationTitle(),
                             TMsgDlgType::mtInformation, mbOK);
    else
        showErrorMessage(QStringLiteral("Failed to save font as source!"));
}

void TSourceForm::EXIT_BtnClick()
{
    releaseModalWindow(this);
}

void TSourceForm::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
