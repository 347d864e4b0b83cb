#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

// The phase of an idempotent write.
enum class KsAkisAsamasi { bos, gonderiliyor, belirsiz, basarili, hata };

// What every flow over one write that must reach the server at most once shares, whatever the
// write and its error type: the phase, the id, the send count, the pending record's hook, the
// pause before an automatic resend, the run counter that abandons a waiting resend, and the busy
// count of the process. The till's flows (KsIslemAkisi) and the cafe's (KafeYazmaAkisi) build on
// it, each with its own errors and texts.
class KsAkisTemeli : public QObject {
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
    static inline const QString kKayitYazilamadi =
        QStringLiteral("İşlem kaydı diske yazılamadı, disk dolu olabilir. İşlem gönderilmedi; yer açıp "
                       "yeniden deneyin.");

    ~KsAkisTemeli() override;

    KsAkisAsamasi asama() const { return asama_; }
    const std::optional<QString> &islemId() const { return islemId_; }
    int gonderimSayisi() const { return gonderimSayisi_; }
    bool kayitli() const { return kayitli_; }
    bool sorguluyor() const { return sorguluyor_; }
    bool kapatildi() const { return kapatildi_; }

    // A new write may start: nothing is sending or unclear, and no question is on its way.
    bool yeniIslemeAcik() const;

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
    KsAkisTemeli(Kalicilik kalicilik, QObject *ust);

    // Every change of state goes through here: the busy count, then the signal.
    void bildir();
    void sayaciGuncelle();
    // Stores the pending record before the first send; false when it could not be stored.
    QCoro::Task<bool> kaydiYaz(QString islemId);
    // Removes the pending record, when one is stored and the flow is not closed.
    QCoro::Task<> kaydiSil();
    // Throws the state error (kSurenIslem) while a write is sending, asking or unclear.
    void baslatilabilir() const;

    Kalicilik kalicilik_;
    KsAkisAsamasi asama_ = KsAkisAsamasi::bos;
    std::optional<QString> islemId_;
    int gonderimSayisi_ = 0;
    bool kapatildi_ = false;
    bool kayitli_ = false;
    bool sorguluyor_ = false;
    // Advances with every send loop and release, so a resend that waited finds out that the
    // user acted meanwhile.
    quint64 nesil_ = 0;
    Bekleme bekleme_;

private:
    bool sayildi_ = false;
};

} // namespace tarvix
