#pragma once

// The logic of the calendar settings page without its widgets: the loaded settings as the
// baseline, the values being edited, the colour texts that are no colour, the server's field
// errors, the changed keys, the marks of the sections, and the save of only the changed keys under
// one request id per set of changes. After an open outcome the settings are read again and the
// user's values stay only where they still differ from what the server now holds; the same set
// goes again under the same id, never by itself.

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/takvim/tk_ayarlar.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace tarvix {

class DpxFormDurumu;
class Kapsayici;
struct TkUlke;

struct TkAyarKaydi {
    enum class Tur { gonderilmedi, yetkiYok, istemciHatasi, kaydedildi, alanHatasi, belirsiz, hata };
    Tur tur = Tur::gonderilmedi;
    QString mesaj{};
    // The section to show: the first error's.
    QString bolum{};
};

class TakvimAyarDenetleyici : public QObject {
    Q_OBJECT
public:
    explicit TakvimAyarDenetleyici(Kapsayici &oturum, QObject *ust = nullptr);

    bool yuklendi() const { return taban_.has_value(); }
    // The failure of the settings' read while none has come in yet; else none.
    std::exception_ptr yuklemeHatasi() const;
    // Reads the shared settings again (the status card's "Tekrar dene").
    void yenidenYukle();
    const Json &guncel() const { return guncel_; }
    const QSet<QString> &gecersizRenkler() const { return gecersizRenkler_; }
    const QMap<QString, QString> &sunucuHatalari() const { return sunucuHatalari_; }
    bool kaydediyor() const;
    // The editor state the save runs on: the page's (its busy flag is the page's), else one of
    // the controller's own.
    void durumAyarla(DpxFormDurumu *durum);
    // Only with the settings right and the loaded settings' word; never while either is unknown.
    bool duzenleyebilir() const;
    // The save's request id while an earlier send of the same changes stayed open; else empty.
    QString acikKimlik() const { return kimlik_.kimlik(); }

    // The loaded settings become the baseline and the values.
    void yukle(const TkAyarlar &ayarlar);
    void tabanaDon();
    void degistir(const QString &anahtar, Json deger);
    void renkSec(const QString &anahtar, const QString &renk);
    void renkYazildi(const QString &anahtar, const QString &metin);

    bool kirli() const;
    Json degisenler() const;
    // What is unsaved, counted: the changed keys and the mistyped colours not among them.
    int bekleyenSayisi() const;
    QList<std::pair<QString, QString>> istemciHatalari() const;
    // The server's errors with the client's over them, key by key.
    QMap<QString, QString> hatalar() const;
    struct Rozet {
        bool degisti = false;
        bool hatali = false;
    };
    QMap<QString, Rozet> rozetler() const;
    // The save question's lines: "<caption>: <old> → <new>" for each changed key.
    QStringList onaySatirlari(const QList<TkUlke> &ulkeler) const;

    // Sends the changed keys (the page asked first) as the editors' one save on the state; the
    // outcome says what to show.
    QCoro::Task<TkAyarKaydi> kaydet();

Q_SIGNALS:
    void degisti();

private:
    void ayarGeldi();
    DpxFormDurumu &durum() const;

    Kapsayici &oturum_;
    TakvimAyarSaglayici::Izleme izleme_;
    std::optional<Json> taban_;
    Json guncel_ = Json::object();
    QSet<QString> gecersizRenkler_;
    QMap<QString, QString> sunucuHatalari_;
    DpxFormDurumu *kendiDurumu_;
    QPointer<DpxFormDurumu> durum_;
    // The settings are read again after an open outcome; their answer is merged, not taken.
    bool belirsizBekliyor_ = false;
    YazmaKimligi kimlik_;
};

} // namespace tarvix
