#pragma once

// The logic of the incoming and outgoing invoice lists, without a window, on the paged list's
// load-more mode: the query the screen was made with, the rows loaded page by page (200 a page) in
// generations so a late answer of an older load changes nothing, the rows kept while the next
// load runs and over a failed one, the cursor, the ticked rows, the preview, the keys, the limited
// view of an older server and the rights the toolbar and the row menu offer.

#include "app/ekranlar/fatura/fat_belge_deposu.h"
#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_saglayicilar.h"
#include "app/ekranlar/fatura/fat_satirlar.h"
#include "app/ekranlar/fatura/fat_veri.h"
#include "app/ekranlar/fatura/fat_yetki.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"

#include <QDate>
#include <QPointer>
#include <QSet>

#include <exception>
#include <optional>

namespace tarvix {

class Kapsayici;

// The rows a load brought: its pages' rows joined (a row a later page repeats is kept once), the
// last page's figures, and what only the first page says.
struct FatListeYuklemesi {
    FatSatirlar satirlar;
    // The account filter's name, from the first row that carries it.
    QString cariEtiketi;
    qint64 sayfa = 0, sayfaSayisi = 1, toplam = 0;
    bool sayfaSayisiYok = false;
    std::optional<QList<std::pair<QString, qint64>>> sayaclar;
    std::optional<FatToplamlar> toplamlar;
    FatIzinler izinler;
};

class FatListeDenetleyici
    : public SayfaliListe<FatListeSorgusu, FatListeYuklemesi, SayfaliListeModu::dahaYukle> {
    Q_OBJECT
public:
    static constexpr int kSayfaBoyutu = 200;
    static inline const QString kSinirliMetni =
        QStringLiteral("Yalnız temel liste ve arama çalışır; süzgeçler, toplamlar, belgeler ve işlemler "
                       "sunucu güncellenince "
                       "açılır.");

    FatListeDenetleyici(Kapsayici &oturum, FatListeSorgusu sorgu, QObject *ust = nullptr);
    ~FatListeDenetleyici() override;

    // How a retried read waits (tests hand their own).
    void beklemeAyarla(FatBekleme bekle) { bekle_ = std::move(bekle); }

    // The day the shown (or loading) pages' period counts from.
    const QDate &bugun() const { return bugun_; }
    const QString &yon() const { return sorgu().yon; }
    const FatSatirlar &satirlar() const;
    qint64 sayfa() const { return sonSayfa() ? sonSayfa()->sayfa : 0; }
    qint64 sayfaSayisi() const { return sonSayfa() ? sonSayfa()->sayfaSayisi : 1; }
    qint64 toplam() const { return sonSayfa() ? sonSayfa()->toplam : 0; }
    // A first or a next page is on its way.
    bool sayfaYukleniyor() const { return yukleniyor() || dahaYukleniyor(); }
    bool yuklendi() const { return sonSayfa().has_value(); }
    // The last first load's failure, none while one runs.
    std::exception_ptr ilkSayfaHatasi() const;
    std::exception_ptr sonrakiHatasi() const { return dahaHatasi(); }
    const QList<std::pair<QString, qint64>> &sayaclar() const { return sayaclar_; }
    const std::optional<FatToplamlar> &toplamlar() const;
    const QSet<qint64> &secim() const { return secim_; }
    int odak() const { return odak_; }
    std::optional<qint64> onizlenen() const { return onizlenen_; }
    std::optional<FatSatir> onizlenenSatir() const;
    const std::optional<FatBelge> &onizlemeBelgesi() const { return onizlemeBelgesi_; }
    void onizlemeBelgesiAyarla(const FatBelge &belge);

    // The options as far as they are known.
    const SaglayiciDurumu<FatSecenekler> &secenekDurumu() const;
    std::optional<FatSecenekler> secenekler() const;
    bool otomatikSutun() const;
    // The last page came without a page count (an older server).
    bool sayfaSayisiYok() const { return sonSayfa() && sonSayfa()->sayfaSayisiYok; }
    bool sinirli() const;
    // The block the rights come from: the list's, else the options', else the empty one.
    FatIzinler izinler() const;
    FatYetki yetki() const;
    // The options' web path of the direction, "/faturalar/" + direction without one.
    QString webYolu() const;
    // The failure the status card shows instead of the list; none for the list.
    std::exception_ptr durumKartiHatasi() const;
    // The account filter's name, from the loaded rows.
    QString cariEtiketi() const;
    QList<FatSatir> seciliSatirlar() const;
    // Ticked ids are always among the loaded rows.
    qsizetype seciliSayisi() const { return secim_.size(); }

    // Operations of the screen: the first page again (secimiKoru: every page shown, the cursor,
    // ticks and preview kept where their rows are), or devam the next page.
    void sayfalariOku(bool devam = false, bool secimiKoru = false);
    // Another query: its first page, the rows shown staying until it comes.
    void sorguyaGec(const FatListeSorgusu &sorgu);
    void tazele() override;
    void detayaGit(qint64 id);
    void odakla(int satir, bool onizle = false);
    void secimDegistir(qint64 id, bool secili);
    void hepsiniSec(bool secili);
    void onizlemeyiKapat();
    void esc();
    // The grid's keys: true when the key acted (it goes no further).
    bool tus(int tus, Qt::KeyboardModifiers degistiriciler, bool tekrar = false);

Q_SIGNALS:
    // Ctrl+P on a row with a document, and the row actions that need one.
    void belgeIstendi(const tarvix::FatSatir &satir, const QString &format, const QString &yol);

protected:
    qsizetype satirSayisi(const FatListeYuklemesi &y) const override { return y.satirlar.size(); }
    QList<qint64> kimlikler(const FatListeYuklemesi &) const override { return {}; }
    int sayfaNo(const FatListeYuklemesi &y) const override { return int(y.sayfa); }
    bool dahaVarMi(const FatListeYuklemesi &y) const override { return y.sayfa < y.sayfaSayisi; }
    void ekle(FatListeYuklemesi &gosterilen, FatListeYuklemesi &&yeni) const override;
    void ilkSayfaGeldi() override;

private:
    // Pages ilk to son of the query, each tried again as the module's reads are.
    static QCoro::Task<FatListeYuklemesi> sayfalariAl(QPointer<FatListeDenetleyici> d, int nesil, int ilk,
                                                      int son, FatListeSorgusu sorgu, FatBekleme bekle,
                                                      QDate bugun);

    Kapsayici &oturum_;
    QDate bugun_ = QDate::currentDate();
    // The latest first load's: how many pages it reads and where the cursor was.
    int yeniden_ = 1;
    bool secimiKoru_ = false;
    std::optional<qint64> imlec_;
    QList<std::pair<QString, qint64>> sayaclar_;
    FatIzinler listeIzinleri_;
    QSet<qint64> secim_;
    int odak_ = -1;
    std::optional<qint64> onizlenen_;
    std::optional<FatBelge> onizlemeBelgesi_;
    FatBekleme bekle_ = fatTekrarBekle;
    FatSecenekSaglayici::Izleme secenekIzleme_;
};

} // namespace tarvix
