#include "Application.h"
#include "Errors.h"
#include "ScriptedPrompts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>

namespace {

// An object whose event handler fails like a command that hits a short file.
class FailingObject : public QObject {
public:
    bool event(QEvent *) override { throw EInOutError::readBeyondEnd(); }
};

} // namespace

TEST(Application, EscapedErrorIsShownInErrorBoxTitledWithTheApplication)
{
    ScriptedPrompts scripted;
    FailingObject target;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::instance()->notify(&target, &event));
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(scripted.messages[0].text, "Read beyond end of file");
    EXPECT_EQ(scripted.messages[0].caption, "Test");
    EXPECT_EQ(scripted.messages[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(scripted.messages[0].buttons, TMsgDlgButtons(mbOK));
}

TEST(Prompts, FilterListBecomesQtFilter)
{
    EXPECT_EQ(toQtFilter("Font files|*.FNT|All files|*.*"), "Font files (*.FNT);;All files (*.*)");
}
