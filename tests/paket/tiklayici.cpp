// A Qt plug-in the package test loads into the installed program (QT_PLUGIN_PATH and
// QT_QPA_GENERIC_PLUGINS): it plays the user who presses the update button, the first one that
// shows, and does nothing else. The program itself carries nothing for the test.
#include <QAbstractButton>
#include <QApplication>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

namespace tst_paket_tiklayici {

class Tiklayici : public QObject {
public:
    explicit Tiklayici(QString dugmeAdi) : dugmeAdi_(std::move(dugmeAdi)) {
        zamanlayici_.setInterval(100);
        connect(&zamanlayici_, &QTimer::timeout, this, [this] { bak(); });
        zamanlayici_.start();
    }

private:
    void bak() {
        for (QWidget *w : QApplication::allWidgets()) {
            auto *dugme = qobject_cast<QAbstractButton *>(w);
            if (dugme && dugme->objectName() == dugmeAdi_ && dugme->isVisible() && dugme->isEnabled()) {
                zamanlayici_.stop();
                dugme->click();
                return;
            }
        }
    }

    QString dugmeAdi_;
    QTimer zamanlayici_;
};

class TiklayiciEklentisi : public QGenericPlugin {
    Q_OBJECT
    // QGenericPluginFactoryInterface_iid spelled out: the build's moc sees none of Qt's headers.
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QGenericPluginFactoryInterface" FILE "tiklayici.json")
public:
    QObject *create(const QString &anahtar, const QString &tanim) override {
        if (anahtar.compare(QLatin1String("tarvixtiklayici"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new Tiklayici(tanim.isEmpty() ? QStringLiteral("guncelleDugmesi") : tanim);
    }
};

} // namespace tst_paket_tiklayici

#include "tiklayici.moc"
