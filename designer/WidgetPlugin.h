#pragma once

#include <QObject>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <functional>

// One widget as Designer's widget box offers it: its class, the header a
// form's generated code includes, and how to make one.
class TWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    using TFactory = std::function<QWidget *(QWidget *parent)>;

    TWidgetPlugin(const QString &className, const QString &includeFile, const QString &toolTip,
                  TFactory factory, QObject *parent);

    QString name() const override { return FClassName; }
    QString group() const override;
    QString toolTip() const override { return FToolTip; }
    QString whatsThis() const override { return FToolTip; }
    QString includeFile() const override { return FIncludeFile; }
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget *createWidget(QWidget *parent) override { return FFactory(parent); }
    bool isInitialized() const override { return FInitialized; }
    void initialize(QDesignerFormEditorInterface *) override { FInitialized = true; }
    QString domXml() const override;

private:
    QString FClassName;
    QString FIncludeFile;
    QString FToolTip;
    TFactory FFactory;
    bool FInitialized = false;
};
