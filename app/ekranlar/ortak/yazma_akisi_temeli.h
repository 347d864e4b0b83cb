#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QObject>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;

// The phase of a write that must reach the server at most once.
enum class YazmaAsamasi { bos, gonderiliyor, belirsiz, basarili, hata };

// What reading back an uncertain write found.
enum class YazmaSorgusu {
    tamamlandi,  // stored: the write has succeeded
    yok,         // the server has no record of it: still uncertain
    ulasilamadi, // no answer, or the question could not be asked
};

// The retry of a write flow: automatic resends after an uncertain outcome, each after a pause.
// None by default: a server that does not keep the id could store a resend as a second write, so
// only a module whose server keeps its ids (the till, the cafe) sets one; every other open
// outcome is read back and resent on the user's press.
struct YazmaAkisiAyari {
    std::chrono::milliseconds gecikme{2000};
    int otomatikTekrar = 0;
    // The module's own form of request ids: empty for a UUID; else the prefix of istekKimligi
    // ("pzm-"), so that a module whose server reads its ids keeps them in their form.
    QString kimlikOneki{};
    // The flow's writes create a record (a new payment, a ticket, an agreement): once one was
    // open and then shown stored, the flow creates nothing more until its owner starts over —
    // a changed input for the thing is an edit of the stored record, never a second create —
    // and a changed input over one found absent goes only after the user was told so. A flow of
    // sets and steps (a price, a state) leaves it off: its next body is the next write.
    bool olusturur = false;
};

// What every flow over one money or stock write shares, whatever its result and its module's
// error type (YazmaAkisi<T, E> in yazma_akisi.h holds those): the phase, the request id, the send
// count, the pending record (through a persistence hook, or in the module's pending file), the
// pause before an automatic resend, the run counter that abandons a waiting resend, and the busy
// count of the process.
class YazmaAkisiTemeli : public QObject {
    Q_OBJECT
public:
    // Called with the id when a write starts (store the pending record) and with none when the
    // record is to go. A record that could not be stored (the call throws) stops the write before
    // it is sent. A failed removal is ignored.
    using Kalicilik = std::function<QCoro::Task<>(std::optional<QString> islemId)>;
    // The pause before the automatic resend; a timer by default, replaced by tests.
    using Bekleme = std::function<QCoro::Task<>(std::chrono::milliseconds sure)>;

    static inline const QString kSurenIslem =
        QStringLiteral("Sonucu belirsiz ya da süren bir işlem var; önce onu sonuçlandırın.");
    static inline const QString kOncekiKaydedildi = QStringLiteral(
        "Önceki işlem sunucuda kaydedilmiş; değişiklik gönderilmedi. Güncel kaydı kontrol edip "
        "gerekiyorsa yeniden deneyin.");
    static inline const QString kKayitYazilamadi =
        QStringLiteral("İşlem kaydı diske yazılamadı, disk dolu olabilir. İşlem gönderilmedi; yer açıp "
                       "yeniden deneyin.");
    static inline const QString kOncekiBulunamadi = QStringLiteral(
        "Önceki işlem sunucuda bulunamadı; değişiklik gönderilmedi. Yeniden kaydederseniz yeni bir işlem "
        "olarak gönderilir.");
    // The line over a write taken up from the pending file, where its screen shows it again.
    static inline const QString kOncekiOturumdan =
        QStringLiteral("Önceki oturumdan kalan, sonucu belirsiz işlem");
    // The notice of a write taken up from the pending file that the screen's read showed stored.
    static inline const QString kOkunandaKaydedildi =
        QStringLiteral("Önceki oturumdan kalan işlem sunucuda kaydedilmiş.");
    static inline const QString kOncekiBelirsiz =
        QStringLiteral("Önceki denemenin sonucu hâlâ belirsiz: aynı işlem numarasıyla tekrar deneyin — çift "
                       "kayıt oluşmaz.");

    ~YazmaAkisiTemeli() override;

    YazmaAsamasi asama() const { return asama_; }
    const std::optional<QString> &islemId() const { return islemId_; }
    // Sends of the current write, the automatic and manual resends included; 0 for a write taken
    // up from disk and not sent again yet.
    int gonderimSayisi() const { return gonderimSayisi_; }
    bool kayitli() const { return kayitli_; }
    bool sorguluyor() const { return sorguluyor_; }
    bool kapatildi() const { return kapatildi_; }
    // The id went out before with an uncertain outcome: a refusal settles it only when it proves
    // that nothing was written.
    bool oncedenGonderildi() const { return oncedenGonderildi_; }
    bool otomatikBekliyor() const { return otomatikBekliyor_; }
    // What the caller labelled the write with (the cafe's payment: the ticket being paid).
    const QVariant &etiket() const { return etiket_; }
    // The body the current write goes with, when it was given (yaz, a restored record).
    const std::optional<Json> &govde() const { return govde_; }
    // What the caller keeps with the write beside its body (in the pending record too).
    const Json &ek() const { return ek_; }
    const YazmaAkisiAyari &ayar() const { return ayar_; }

    // A new write may start: nothing is sending or uncertain, and no question is on its way.
    bool yeniIslemeAcik() const;

    // The write was open and then found stored: by the read-back, by the server's answer to its
    // resend under the same id, or by the user's word. The owner shows the stored record (or
    // closes with it). On a creating flow (YazmaAkisiAyari::olusturur) the thing is written: until
    // the owner starts over (sifirla, birak, or a write that brings its own id) the flow creates
    // nothing more — the same body gives the stored result without a send, another body is
    // refused with the state error kOncekiKaydedildi, to be taken as an edit of that record.
    bool kayitBulundu() const { return kayitBulundu_; }
    // The owner showed the user that the read-back found no trace of the open write (a band's "not
    // found", or the state error kOncekiBulunamadi): another body now drops it and goes under a new
    // id without reading it back again. Ignored unless the write is open.
    void yoklukGosterildi();
    bool yoklukGoruldu() const { return yoklukGoruldu_; }

    // Keeps every write of the flow in a module's pending file under the key of the thing
    // written, in place of the persistence hook: stored with its id, body and the module's
    // extras before the first send, cleared once the outcome is known (when the key still holds
    // that id). False, and nothing changes, while a write is open.
    bool bekleyenDosyasiAyarla(std::shared_ptr<BekleyenYazmalar> dosya, QString anahtar);
    const QString &anahtar() const { return anahtar_; }

    // The flow goes: it stops counting as busy and signals nothing more. Also on destruction.
    // A waiting resend is not sent and the pending record stays for the next start.
    void kapat();

    void beklemeAyarla(Bekleme bekleme) { bekleme_ = std::move(bekleme); }

    // The number of flows of the process that are sending or asking and not closed. The sale
    // screen's idle lock waits while it is above 0.
    static int mesgulSayisi();

Q_SIGNALS:
    void degisti();

protected:
    YazmaAkisiTemeli(Kalicilik kalicilik, YazmaAkisiAyari ayar, QObject *ust);

    // Every change of state goes through here: the busy count, then the signal.
    void bildir();
    void sayaciGuncelle();
    // Stores the pending record before the first send; false when it could not be stored.
    QCoro::Task<bool> kaydiYaz(QString islemId);
    // Removes the pending record, when one is stored and the flow is not closed.
    QCoro::Task<> kaydiSil();
    // Throws the state error (kSurenIslem) while a write is sending, asking or uncertain.
    void baslatilabilir() const;
    // Whether a write found on disk under that id may be taken up now: not while sending or
    // asking, never for a broken id or a closed flow, and over another uncertain write only when
    // yerine (the file is shared with another copy of the screen, which settled that one).
    bool geriYuklenebilir(const QString &islemId, bool yerine) const;
    // A new request id (lower-case UUID v4, or the module's form), and whether a text is one.
    QString yeniKimlik() const;
    bool kimlikGecerli(const QString &islemId) const;

    Kalicilik kalicilik_;
    YazmaAkisiAyari ayar_;
    YazmaAsamasi asama_ = YazmaAsamasi::bos;
    std::optional<QString> islemId_;
    int gonderimSayisi_ = 0;
    bool kapatildi_ = false;
    bool kayitli_ = false;
    bool sorguluyor_ = false;
    bool oncedenGonderildi_ = false;
    bool otomatikBekliyor_ = false;
    bool kayitBulundu_ = false;
    bool yoklukGoruldu_ = false;
    // Advances with every send loop and release, so a resend that waited finds out that the
    // user acted meanwhile.
    quint64 nesil_ = 0;
    Bekleme bekleme_;
    QVariant etiket_;
    std::optional<Json> govde_;
    Json ek_ = Json::object();
    std::shared_ptr<BekleyenYazmalar> dosya_;
    QString anahtar_;
    // Where the stored record is, so that it goes from there even when the key changed since.
    QString kayitliAnahtar_;
    QString kayitliKimlik_;

private:
    bool sayildi_ = false;
};

} // namespace tarvix
