#pragma once

// The campaigns screen without its window: the watched answer (kept while reloading and after a
// failed reload), the tab and its filter, the busy items, the rights, and the two writes on the
// module's uncertain-write flow: a campaign or discount stopped, a coupon switched. Each thing has
// its own pending record ("kmp:" + kind + ":" + id in the "eticaret" file) and request id; a lost
// answer leaves it open until it is read back (the thing's state in a fresh answer), confirmed or
// sent again under its id, and a changed write for the same thing waits until then.

#include "app/ekranlar/eticaret/kampanya_veri.h"
#include "app/ekranlar/eticaret/site_siparis_yazma.h"
#include "app/ekranlar/ortak/satir_eylemi.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

// A tab of the screen: its key, label and the web panel page of its "new" button.
struct KmpSekme {
    QString anahtar, etiket, webYolu;
};
const QList<KmpSekme> &kmpSekmeler();
// The row of a key; the campaigns' for a key it does not know.
const KmpSekme &kmpSekme(const QString &anahtar);
// The filters of a tab (key, chip label).
QList<std::pair<QString, QString>> kmpFiltreler(const QString &sekme);
QString kmpIlkFiltre(const QString &sekme);

// A discount's state as a time state ("aktif" → "yayinda", any unknown one → "bitti").
QString kmpIndirimZamani(const QString &durum);
// Whether a time state passes the filter. "biten" takes every state that is neither live nor
// scheduled: a stopped or ended one, and one the server names otherwise (its pill says "Bitti",
// so it is listed where the pill says).
bool kmpZamanUyar(const QString &zaman, const QString &filtre);
// "Yalnız üyeler", "İlk siparişte", else "Herkes".
QString kmpHedefYazi(const QString &hedef);
// A coupon's conditions in one line (" · " between them), empty when none applies.
QString kmpKuponKosullari(const KmpKupon &k);
// "%10", "%12,50" or "25,00 ₺".
QString kmpKuponIndirimi(const KmpKupon &k);
// "1.200" or "1.200 / 50".
QString kmpKullanim(const KmpKupon &k);
// Whole numbers with thousands dots.
QString kmpAdet(double x);

// What a write came to, for the screen's toast or band.
struct KmpYazmaSonucu {
    enum class Tur { yok, tamam, belirsiz, hata };
    Tur tur = Tur::yok;
    QString metin{};
};

class KampanyaDenetleyici : public QObject {
    Q_OBJECT
public:
    KampanyaDenetleyici(Kapsayici &oturum, const QString &sekme, QObject *ust = nullptr);
    ~KampanyaDenetleyici() override;

    const QString &sekme() const { return sekme_; }
    const QString &filtre() const { return filtre_; }
    void sekmeSec(const QString &anahtar);
    void filtreSec(const QString &anahtar);

    const SaglayiciDurumu<KmpDurum> &durum() const;
    bool yukleniyor() const;
    void yenile();

    // The current tab's items that pass its filter, in the server's order.
    QList<KmpKampanya> kampanyalar() const;
    QList<KmpIndirim> indirimler() const;
    QList<KmpKupon> kuponlar() const;
    // A tab's count: open campaigns, open discounts, active coupons; none before an answer.
    std::optional<int> sayi(const QString &sekme) const;

    // "kampanya:12", "indirim:3", "kupon:7": a write of it runs.
    bool mesgul(const QString &anahtar) const;
    // The busy marks, which the screen's row action sets around its send.
    SatirMesgulleri *mesguller() const { return mesguller_; }
    // The stop buttons and switches of this sign-in ("ecommerce.edit", not refused by the server).
    bool duzenleyebilir() const;

    // The writes (the screen asks first). The answer is reloaded after a stored one. Nothing is sent
    // while the thing is marked busy; isaretle false: the caller marked it (the row action).
    QCoro::Task<KmpYazmaSonucu> durdur(QString tur, qint64 id, bool isaretle = true);
    QCoro::Task<KmpYazmaSonucu> kuponDurum(KmpKupon kupon, bool yeni, bool isaretle = true);

    // The things' flows whose write is open (also those left by an earlier visit or run).
    QList<SsYazmaAkisi *> acikYazmalar() const;
    // What an open write is, in words: "“Yaz Fırsatı” durdurma", "YAZ10 kuponu kapatma".
    QString yazmaAdi(SsYazmaAkisi *akis) const;
    // The flow of a thing ("kampanya:12"), made on first use.
    SsYazmaAkisi *akis(const QString &anahtar);

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<KmpYazmaSonucu> yaz(QString anahtar, Json form, bool kupon, bool yeni, bool isaretle);

    Kapsayici &oturum_;
    KampanyaDurumSaglayici::Izleme izleme_;
    QString sekme_, filtre_;
    SatirMesgulleri *mesguller_;
    QHash<QString, QPointer<SsYazmaAkisi>> akislar_;
};

} // namespace tarvix
