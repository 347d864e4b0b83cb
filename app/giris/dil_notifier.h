#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace tarvix {

class Kapsayici;
class YerelAyar;

// The interface language, "tr" (default) or "en": chosen on the login screen or in the profile
// menu and kept in the settings file under "dil". Readers redraw on degisti, before the file is
// written.
class DilNotifier : public QObject {
    Q_OBJECT
public:
    static std::unique_ptr<DilNotifier> olustur(Kapsayici &kapsayici);

    explicit DilNotifier(YerelAyar &ayar, QObject *ust = nullptr);

    const QString &deger() const { return kod_; }
    bool ingilizce() const { return kod_ == u"en"; }

    // Makes kod the language (anything but "en" is stored as "tr"); ends when the settings file
    // has been written. The current language again changes and writes nothing.
    QCoro::Task<void> sec(QString kod);

Q_SIGNALS:
    void degisti(const QString &kod);

private:
    YerelAyar &ayar_;
    QString kod_;
};

// The container's language state.
DilNotifier &dilProvider(Kapsayici &kapsayici);

} // namespace tarvix
