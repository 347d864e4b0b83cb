#pragma once

#include "app/ekranlar/kargo/kargo_yonetim_kayitlari.h"
#include "app/ekranlar/ortak/az_indir_kaydet.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

class AzIstemci;

// The failure text of the shipping-management screens: the HTTP layer's message, else the fixed
// text.
QString kyHataMetni(std::exception_ptr hata);

// What one write of these screens came to: the envelope, or the failure as it was thrown.
struct KyYanit {
    Json zarf;
    std::exception_ptr hata;
};
// Posts govde to yol under a new request id with the given prefix ("ky-", "kd-", …).
QCoro::Task<KyYanit> kyGonder(const AzIstemci &istemci, QString yol, Json govde, QStringView onEk);

// The shipping-management screen without its window: the price table and the web store's
// document, the pending cell edits, the rows added here, the table writes, the trial, export
// and import. A save whose outcome stayed open reads the table back: what it holds at the typed
// price is saved, the rest stays pending. Table writes are numbered: a reply older than the last one applied
// changes nothing, so two writes answered out of order leave the newer table.
class KargoYonetimDenetleyici : public QObject {
    Q_OBJECT
public:
    struct Sorular {
        std::function<void(const QString &baslik, const QString &mesaj)> hata;
        // A toast: the text, a second line, the error look.
        std::function<void(const QString &metin, const QString &alt, bool hata)> bildirim;
        std::function<QCoro::Task<bool>(QString baslik, QString dugme, QString metin, bool tehlike)> onay;
        // A one-line question: the trimmed answer, none when cancelled.
        std::function<QCoro::Task<std::optional<QString>>(QString baslik, QString ipucu)> sor;
        // The import dialog: the import reply's data, none when closed without importing;
        // belirsizde is called when an import's outcome stayed open.
        std::function<QCoro::Task<std::optional<Json>>(std::function<void()> belirsizde)> iceAktar;
        // The equalising dialog: true after a write.
        std::function<QCoro::Task<bool>()> desiEsitle;
        KayitYeriSorusu kayitYeri = sistemKayitYeriSorusu();
        QWidget *baglam = nullptr;
    };

    KargoYonetimDenetleyici(AzIstemci &istemci, Sorular sorular, QObject *ust = nullptr);

    const std::optional<KyTablo> &tablo() const { return tablo_; }
    const std::optional<Json> &siteDurumu() const { return siteDurumu_; }
    const QString &yuklemeHatasi() const { return yuklemeHatasi_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool mesgul() const { return mesgul_; }
    bool yazabilir() const { return tablo_ && tablo_->yazabilir(); }
    const QSet<int> &ekDesiler() const { return ekDesiler_; }
    QList<int> satirlar() const;
    const std::optional<Json> &denemeSonucu() const { return denemeSonucu_; }
    // Rises whenever the table or the rows change (not for the pending edits or the busy flag),
    // so the grid is laid out again only then.
    quint64 tabloSurumu() const { return surum_; }

    // Pending edits in the order they were first typed: cell key → typed text.
    const QList<std::pair<QString, QString>> &bekleyenler() const { return bekleyen_; }
    int bekleyenSayisi() const { return int(bekleyen_.size()); }
    std::optional<QString> bekleyen(const QString &anahtar) const;
    // "Kaydet", or "Kaydet (<n>)".
    QString kaydetMetni() const;
    // A cell's text changed: pending while it differs from the server's value.
    void hucreYazildi(const QString &kod, int desi, const QString &metin);

    QCoro::Task<> yukle();
    QCoro::Task<> kaydet();
    QCoro::Task<> sutunEkle();
    // islem: "sitede", "ad", "kilit", "aktif", "sil".
    QCoro::Task<> sutunIslem(QString kod, QString islem);
    QCoro::Task<> desiEkle();
    QCoro::Task<> satirSil(int desi);
    QCoro::Task<> geliverCek();
    QCoro::Task<> dene(QString metin);
    QCoro::Task<> disaAktar();
    QCoro::Task<> iceAktar();
    QCoro::Task<> desiEsitle();
    // A web-store write: "Siteye gönderildi", then the page reads again.
    QCoro::Task<> siteYaz(QString yol, Json govde);
    // The write counted busy from here (the caller counts it down once it stands again); its
    // envelope or its failure, never thrown.
    QCoro::Task<KyYanit> mesgulGonder(QString yol, Json govde);
    QCoro::Task<> desiSistemi(bool ac);
    QCoro::Task<> fiyatTuru(QString deger);

    // The common table write: the reply's data, none on a failure (already shown).
    QCoro::Task<std::optional<Json>> yaz(QString yol, Json govde, QString basari);

    static inline const QString kGenelHata = QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");

Q_SIGNALS:
    // Anything the screen shows changed.
    void degisti();
    // Only the pending edits changed (a keystroke): the header's count and the cell's look.
    void bekleyenDegisti();

private:
    void sonucuUygula(const Json &veri, const QString &basari);
    void bekleyenSil(const QString &anahtar);
    // The user's yes to the question; no as well when the controller went while it stood.
    QCoro::Task<bool> onayla(QString baslik, QString dugme, QString metin, bool tehlike);

    AzIstemci &istemci_;
    Sorular sorular_;
    std::optional<KyTablo> tablo_;
    std::optional<Json> siteDurumu_;
    QString yuklemeHatasi_;
    bool yukleniyor_ = true;
    bool mesgul_ = false;
    int mesgulSayisi_ = 0;
    QList<std::pair<QString, QString>> bekleyen_;
    QSet<int> ekDesiler_;
    std::optional<Json> denemeSonucu_;
    // Table writes sent, and the number of the newest one whose table was applied.
    quint64 yazmaNo_ = 0;
    quint64 uygulananNo_ = 0;
    quint64 surum_ = 0;
    // The last failed table write may have been carried out (a lost reply, a 5xx).
    bool sonYazmaBelirsiz_ = false;
};

} // namespace tarvix
