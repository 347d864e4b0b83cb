#pragma once

// The logic of the idefix bulk submission window without a window: the card list on the paged
// list's whole-list mode (search after its pause, filter, page; only the newest read counts; one
// action at a time under its lock), the selection of at most ten across pages,
// the joint preparation, the picks per product and per category, and the sending, one product
// after another on each card's uncertain-write flow, stopping at the first open outcome.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_veri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class IdefixUrunDenetleyici;
class Kapsayici;

enum class IdfTopluAdim { secim, onizleme, sonuc };

struct IdfTopluSonuc {
    QString ad, durum, mesaj;
    quint32 renk = 0;
};

class IdfTopluDenetleyici : public KanalListesi {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemeMs = 350;
    static inline const QString kDenenmedi = QStringLiteral("Bağlantı kesildiği için denenmedi.");
    static inline const QString kAcikVar =
        QStringLiteral("Önceki gönderiminin sonucu belirsiz; Ürünler sekmesinde netleşmeden yeniden "
                       "gönderilmez.");

    IdfTopluDenetleyici(Kapsayici &oturum, IdefixUrunDenetleyici &urunler, QObject *ust = nullptr);

    const QString &arama() const { return arama_; }
    const QString &filtre() const { return filtre_; }
    int sayfa() const { return sayfa_; }
    const std::optional<Json> &liste() const { return sonSayfa(); }
    // The last action's failure, else the list's last read failure (none while it reads).
    std::optional<QString> hata() const { return islemHatasi_ ? islemHatasi_ : kanalListeHatasi(*this); }
    const QList<std::pair<qint64, QString>> &secim() const { return secim_; }
    bool secili(qint64 id) const;
    IdfTopluAdim adim() const { return adim_; }
    // Something was sent (the products tab behind reads again). Hides the list's change signal
    // by name only: the window follows guncellendi, which tells every change.
    bool degisti() const { return degisti_; }
    const QList<IdfTopluUrun> &urunler() const { return urunler_; }
    const QList<IdfTopluKategori> &kategoriler() const { return kategoriler_; }
    IdfTopluSecimler &secimler() { return secimler_; }
    const QList<IdfTopluSonuc> &sonuclar() const { return sonuclar_; }
    // The list's query as the window stands now (the search as typed included).
    AzSorgu sorgu() const;

    QCoro::Task<> yukle();
    void aramaYaz(const QString &metin);
    void filtreSec(const QString &anahtar);
    void sayfaGit(int sayfa);
    // False, and nothing changes, when ten are already selected.
    bool sec(qint64 id, const QString &ad, bool secili);
    // After a single send that answered true.
    void tekGonderildi();

    QCoro::Task<> hazirla();
    QString engel(const IdfTopluUrun &u) const { return idfTopluEngel(u, kategoriler_, secimler_); }
    QList<IdfTopluUrun> hazirlar() const;
    // The confirmation's title and points; none with the error set when nothing is ready.
    std::optional<std::pair<QString, QStringList>> onay();
    QCoro::Task<> gonder();

    void markaSec(qint64 kart, const QString &markaId);
    void degerSec(const QString &anahtar, const QString &deger);
    void metinYaz(const QString &anahtar, const QString &metin);

Q_SIGNALS:
    void guncellendi();

protected:
    QString aramaMetniOku(const AzSorgu &) const override { return okunanArama_; }
    void aramaUygula(const QString &) override;

private:
    void yukleBaslat();
    // An action's start: false while another runs, or with bosHata shown when there is nothing to
    // work on; else the busy flag up and the last failure cleared, the caller telling the views.
    bool isBaslat(bool bos, const QString &bosHata);

    Kapsayici &oturum_;
    IdefixUrunDenetleyici &urunlerDenetleyici_;
    KanalIstemci istemci_;
    QString arama_, filtre_ = QStringLiteral("gonderilmemis");
    // The search of the last read asked, trimmed.
    QString okunanArama_;
    int sayfa_ = 1;
    std::optional<QString> islemHatasi_;
    QList<std::pair<qint64, QString>> secim_;
    IdfTopluAdim adim_ = IdfTopluAdim::secim;
    bool degisti_ = false;
    QList<IdfTopluUrun> urunler_;
    QList<IdfTopluKategori> kategoriler_;
    IdfTopluSecimler secimler_;
    QList<IdfTopluSonuc> sonuclar_;
};

} // namespace tarvix
