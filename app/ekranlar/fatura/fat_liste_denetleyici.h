#pragma once

// The logic of the incoming and outgoing invoice lists, without a window: the query the screen was
// made with, the rows loaded page by page (200 a page) in generations so a late answer of an older
// load changes nothing, the cursor, the ticked rows, the preview, the keys, the limited view of an
// older server and the rights the toolbar and the row menu offer.

#include "app/ekranlar/fatura/fat_belge_deposu.h"
#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_saglayicilar.h"
#include "app/ekranlar/fatura/fat_satirlar.h"
#include "app/ekranlar/fatura/fat_veri.h"
#include "app/ekranlar/fatura/fat_yetki.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <exception>
#include <optional>

namespace tarvix {

class Kapsayici;

class FatListeDenetleyici : public QObject {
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

    const FatListeSorgusu &sorgu() const { return sorgu_; }
    // The day the shown (or loading) pages' period counts from.
    const QDate &bugun() const { return bugun_; }
    const QString &yon() const { return sorgu_.yon; }
    const FatSatirlar &satirlar() const { return satirlar_; }
    qint64 sayfa() const { return sayfa_; }
    qint64 sayfaSayisi() const { return sayfaSayisi_; }
    qint64 toplam() const { return toplam_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool yuklendi() const { return yuklendi_; }
    std::exception_ptr yuklemeHatasi() const { return yuklemeHatasi_; }
    std::exception_ptr sonrakiHatasi() const { return sonrakiHatasi_; }
    const QList<std::pair<QString, qint64>> &sayaclar() const { return sayaclar_; }
    const std::optional<FatToplamlar> &toplamlar() const { return toplamlar_; }
    const QSet<qint64> &secim() const { return secim_; }
    int odak() const { return odak_; }
    std::optional<qint64> onizlenen() const { return onizlenen_; }
    std::optional<FatSatir> onizlenenSatir() const;
    const std::optional<FatBelge> &onizlemeBelgesi() const { return onizlemeBelgesi_; }
    void onizlemeBelgesiAyarla(const FatBelge &belge);
    int nesil() const { return nesil_; }
    bool dahaVar() const { return sayfa_ < sayfaSayisi_; }

    // The options as far as they are known.
    const SaglayiciDurumu<FatSecenekler> &secenekDurumu() const;
    std::optional<FatSecenekler> secenekler() const;
    bool otomatikSutun() const;
    // The last page came without a page count (an older server).
    bool sayfaSayisiYok() const { return sayfaSayisiYok_; }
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

    // Operations of the screen.
    void yukle(bool devam = false, bool secimiKoru = false);
    void filtrele(const FatListeSorgusu &sorgu);
    void tazele();
    void detayaGit(qint64 id);
    void odakla(int satir, bool onizle = false);
    void secimDegistir(qint64 id, bool secili);
    void hepsiniSec(bool secili);
    void onizlemeyiKapat();
    void esc();
    // The grid's keys: true when the key acted (it goes no further).
    bool tus(int tus, Qt::KeyboardModifiers degistiriciler, bool tekrar = false);

Q_SIGNALS:
    void degisti();
    // Ctrl+P on a row with a document, and the row actions that need one.
    void belgeIstendi(const tarvix::FatSatir &satir, const QString &format, const QString &yol);

private:
    static QCoro::Task<> sayfalariAl(QPointer<FatListeDenetleyici> d, int nesil, bool devam, bool secimiKoru,
                                     int ilk, int son, std::optional<qint64> imlec, FatListeSorgusu sorgu,
                                     FatBekleme bekle, QDate bugun);
    void uygula(const QList<FatSayfa> &sayfalar, bool devam, bool secimiKoru, int ilk,
                std::optional<qint64> imlec);

    Kapsayici &oturum_;
    FatListeSorgusu sorgu_;
    QDate bugun_ = QDate::currentDate();
    FatSatirlar satirlar_;
    QString cariEtiketi_;
    qint64 sayfa_ = 0, sayfaSayisi_ = 1, toplam_ = 0;
    bool yukleniyor_ = false, yuklendi_ = false, sayfaSayisiYok_ = false;
    std::exception_ptr yuklemeHatasi_, sonrakiHatasi_;
    QList<std::pair<QString, qint64>> sayaclar_;
    std::optional<FatToplamlar> toplamlar_;
    FatIzinler listeIzinleri_;
    QSet<qint64> secim_;
    int odak_ = -1;
    std::optional<qint64> onizlenen_;
    std::optional<FatBelge> onizlemeBelgesi_;
    int nesil_ = 0;
    FatBekleme bekle_ = fatTekrarBekle;
    FatSecenekSaglayici::Izleme secenekIzleme_;
};

} // namespace tarvix
