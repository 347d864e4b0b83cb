#pragma once

// The screen of "/kasa-banka": the finance header with its actions, the summary band and the
// account cards, and the card of the filtered, paged movements under a strip of period totals.
// Reads come from the session's cached reads; every write steps FinTazeleme, which reloads all.

#include "app/ekranlar/finans/fin_liste_ekrani.h"
#include "app/ekranlar/finans/fin_sorgu_ekrani.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/kasa_banka/kb_hareket_sorgusu.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"

#include <optional>
#include <tuple>

class QLabel;

#include <qcoro/qcorotask.h>

namespace tarvix {

class KbHero;
class KbHesapBolumu;

// The movement list: one page of the query through the session's family.
class KbHareketlerDenetleyici
    : public FinListeDenetleyici<KbHareketSorgusu, KbHareketListesi, &KbHareketListesi::hareketler> {
public:
    KbHareketlerDenetleyici(Kapsayici &oturum, KbHareketSorgusu sorgu, QObject *ust = nullptr);
};

class KasaBankaEkrani : public FinSorguEkrani<KbHareketlerDenetleyici> {
    Q_OBJECT
public:
    KasaBankaEkrani(Kapsayici &oturum, KbHareketSorgusu sorgu, QWidget *ust = nullptr);
    ~KasaBankaEkrani() override;

    FinYetki yetki() const;
    // The summary or the accounts failed with no value in a way that leaves nothing to show.
    std::exception_ptr engel() const;
    // The accounts the windows offer: the accounts read's list, else the summary's.
    QList<FinHesap> hesaplar() const;

    QCoro::Task<> disaAktar() override;
    void yeniHesap();
    void virman(qint64 kaynak = 0);
    void hareket(qint64 hesap = 0);
    void hesapEylemi(const FinHesap &hesap, const QString &eylem);
    void hareketEylemi(const KbHareket &hareket, const QString &eylem);

private:
    void yenile() override;
    void basligiKur() override;
    void filtreleriKur() override;
    void satirlariCiz(const KbHareketListesi &l);
    Json izinler() const;

    KbOzetSaglayici::Izleme ozet_;
    KbHesaplarSaglayici::Izleme hesaplarIzleme_;
    bool pasifler_ = false;
    qint64 mesgulHesap_ = 0;
    KbHero *hero_;
    KbHesapBolumu *bolum_;
    QLabel *ozetSeridi_ = nullptr;
    QString filtreImzasi_;
    // What the table shows now: rows are drawn again only when these change.
    std::optional<std::tuple<QList<KbHareket>, bool, FinYetki>> cizilenSatirlar_;
    QList<qreal> olculenler_; // what the drawn page's cells need, column by column
};

// Confirms and deletes a movement (both of a transfer); true when it was deleted.
QCoro::Task<bool> kbHareketSil(QWidget *baglam, Kapsayici &oturum, KbHareket hareket);

} // namespace tarvix
