#pragma once

// A list row's confirmed write, the same on every list: the question (none when the owner asks
// none), the row marked busy while it goes, the send, the notice of the stored answer or the box of
// the failure, and the list read again. A row with a write running takes no second press of it. The
// send is the owner's step on the module's uncertain-write flow (satirAkistaGonder,
// satir_eylemi_akisi.h): an open outcome keeps its pending record, so the same press later goes
// under the same request id. What follows a stored write (the new record opened) is the owner's
// ardindan, run only once the write is known stored.
//
//   const SatirSonucu s = co_await satirEylemi(this, {.anahtar = QString::number(k.id),
//       .mesguller = mesguller_, .soruBasligi = …, .soruDugmesi = QStringLiteral("Sil"),
//       .gonder = …, .basarili = QStringLiteral("Kayıt silindi"), .hataBasligi = …,
//       .tazele = [this] { denetleyici_->tazele(); }});

#include "app/kit/dpx_onay.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <any>
#include <functional>

class QWidget;

namespace tarvix {

// The rows of a list whose write runs; the screen draws them busy on every change.
class SatirMesgulleri : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool mesgul(const QString &anahtar) const { return mesgul_.contains(anahtar); }
    bool mesgul(qint64 id) const { return mesgul(QString::number(id)); }
    bool bos() const { return mesgul_.isEmpty(); }
    const QSet<QString> &anahtarlar() const { return mesgul_; }
    void isaretle(const QString &anahtar, bool mesgul);

Q_SIGNALS:
    void degisti();

private:
    QSet<QString> mesgul_;
};

enum class SatirSonucu {
    vazgecildi, // the question was declined, or the screen went meanwhile
    mesgul,     // a write of the row was already running: nothing sent
    kaydedildi,
    belirsiz, // it may have been stored: the pending record stays, the list is read again
    reddedildi,
};

// What the row's send came to; vazgecildi or mesgul: it sent nothing, and nothing is reported.
struct SatirYaniti {
    SatirSonucu sonuc = SatirSonucu::reddedildi;
    // The stored answer's own message and its note, for the notice.
    QString mesaj{};
    QString uyari{};
    // The failure's text.
    QString hata{};
    // The stored answer itself (the flow's result), for the step after it: satirCevabi.
    std::any cevap{};
};

// The stored answer of y as a T; none when the send gave none of that type.
template <class T> const T *satirCevabi(const SatirYaniti &y) {
    return std::any_cast<T>(&y.cevap);
}

struct SatirEylemiAyari {
    // The row's key, as its busy mark is read (an id's number).
    QString anahtar{};
    // Where the busy mark goes; none: the owner's isaret alone.
    SatirMesgulleri *mesguller = nullptr;
    // Told true before the send and false after it (a list that marks its rows itself).
    std::function<void(bool)> isaret{};
    // The question; no title asks none.
    QString soruBasligi{};
    QString soruDugmesi{};
    DpxOnayAyari soru{};
    // A question of the owner's own (two steps, an injected one in tests), in place of the above.
    std::function<QCoro::Task<bool>()> sor{};
    // The send, on the module's uncertain-write flow.
    std::function<QCoro::Task<SatirYaniti>()> gonder{};
    // The notice's title when the answer has no message, and the failure box's title.
    QString basarili{};
    QString hataBasligi{};
    // The notice's second line when the answer gives no note (the row's name).
    QString bildirimAlti{};
    // Added to the failure's text when its outcome is open.
    QString belirsizEk{};
    // An open outcome is shown by the owner's band of open writes: no box then.
    bool belirsizKutusuz = false;
    // The failure box's title when its outcome is open; none: hataBasligi.
    QString belirsizBasligi{};
    // The notice of a stored answer, in place of the kit's toast (baglam: the owner when it is a
    // widget, else none).
    std::function<QCoro::Task<>(QWidget *baglam, QString baslik, SatirYaniti yanit)> bildir{};
    // The failure's report, in place of the kit's box (a controller's own, tested without a window).
    std::function<QCoro::Task<>(QString baslik, QString metin)> hataGoster{};
    // The list read again after the send, before the report (none when the flow does it itself).
    std::function<void()> tazele{};
    // What follows a stored write, once its notice is given, with the answer (the new record
    // opened): run when it was stored or found stored by the read-back; never when it was refused,
    // its outcome stays open, nothing was sent, or the owner went meanwhile.
    std::function<QCoro::Task<>(SatirYaniti yanit)> ardindan{};
};

// The whole row action; what it came to. sahip is the screen, or a controller that gives its own
// question, notice and failure report; nothing is reported once it is gone.
QCoro::Task<SatirSonucu> satirEylemi(QObject *sahip, SatirEylemiAyari ayar);

} // namespace tarvix
