#pragma once

// The cash and bank state of the stand-in (moduller/finans): the accounts, the movements kept as
// compact records, the answers already given per request key, and the running balances, made
// again only when the movements changed.
#include "demo_sunucu/demo_iban.h"
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_satislar.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_yonlendirici.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tarvix::demo {
class DemoKurBulteni;
class DemoVeri;
class DemoSunucu;
struct DemoIstek;
} // namespace tarvix::demo

namespace tarvix::demo::finans {

struct Hareket {
    qint64 id = 0;
    qint64 hesapId = 0;
    QDate tarih;
    bool giris = true;
    QString tur; // manuel, tahsilat, odeme, masraf, virman_giris, virman_cikis, cek_senet, vergi, personel
    double tutar = 0; // kuruş-exact: always rounded to 2 decimals
    QString aciklama;
    QString belgeNo;
    QString aramaMetni; // description and document number, folded once
    QString virmanGrup;
    QString refTuru;
    QString kaynakRota;
    QString kaynakAdi;
    qint64 karsiHesapId = 0;
    QString kullanici;
    QString islemId;   // the X-Istek-Kimligi the record was made under (tests count by it)
    double bakiye = 0; // the account's balance after it, in the account's order

    bool refli() const { return !refTuru.isEmpty(); }
};

struct CekDurumu;
struct MasrafDurumu;

struct Durum {
    const DemoKurBulteni *kurBulteni = nullptr; // the company's bulletin (DemoSunucu::kurBulteni)
    bool uretildi = false;
    bool eskiSunucu = false;
    int uretilecek = 5000;
    std::vector<Json> hesaplar;
    std::vector<Hareket> hareketler; // by id, rising
    qint64 sonrakiHesap = 1;
    qint64 sonrakiHareket = 1;
    qint64 sonrakiGrup = 1;
    // The movements' counter, moved by every write; the balances follow it.
    quint64 surum = 1;
    quint64 bakiyeSurumu = 0;
    QHash<qint64, double> bakiyeler;
    QHash<qint64, int> hareketSayilari;
    QHash<qint64, QDate> sonHareketler;
    // The movements' indices from the oldest (day, then id); a list walks it backwards.
    std::vector<size_t> sira;
    // The same per account: a list of one account walks only its own movements.
    QHash<qint64, std::vector<size_t>> hesapSiralari;
    // A new movement's or transfer's request key → the body without it and the first answer.
    std::map<std::string, std::pair<std::string, Json>> anahtarlar;
    // The cheques and notes (finans_cek.cpp), made at their first request; how many; and the form
    // of the transition table the options send ("liste" or the object form).
    std::shared_ptr<CekDurumu> cek;
    int cekUretilecek = 300;
    QString cekGecisKipi;
    // The expenses (finans_masraf.cpp), made at the first finance request, and how many.
    std::shared_ptr<MasrafDurumu> masraf;
    int masrafUretilecek = 1500;
};

// Makes the accounts and movements once, from a fixed seed, over the two years up to today.
void uret(Durum &d, const DemoVeri &veri);
// Once the generated history is complete (the ledger, the expenses' payments): the takings that
// keep every cash box, bank and terminal above what the company keeps in it (never below zero),
// written the day before the payment that needed them (into the opening balance on the first
// day). A card may owe; its statement is paid monthly from the main bank. A closed account hands
// what it held to the open one of its kind on its last day.
void bakiyeleriDengele(Durum &d);
// The balances and running balances, when the movements changed.
void bakiyeleriHesapla(Durum &d);
// The kept order of the movements a list walks: the account's own for one account, else all.
const std::vector<size_t> &siraIcin(const Durum &d, qint64 hesapId);
Json *hesapBul(Durum &d, qint64 id);
double yuvarla(double x);

// What the finance routes share: the state behind them, the right of an action ("finance.x" or
// the "nakit.x" alias; the owner holds all), the rights block of the lists, the refusals, the
// lenient readers of a body and the CSV cell guarded against formulas.
struct Baglam {
    DemoSunucu *sunucu;
    std::shared_ptr<Durum> d;
};
using Is = std::function<DemoYanit(Durum &, const DemoIstek &)>;

// The request ids of the finance writes ("finans/istekler").
extern const TekrarKurali kIstekler;
bool yetkili(const DemoIstek &i, const char *eylem);
Json izinler(const DemoIstek &i);
DemoYanit yetkiYok(const char *eylem);
DemoYanit alanHatasi(const char *alan, const QString &mesaj);
qint64 tam(const Json &v);
double sayi(const Json &v);
QString metin(const Json &v);
QString kucuk(const QString &s);
QString csvHucre(QString m);
// The frame of every finance route: the old-server switch, the generated data, the right.
DemoIsleyici rota(Baglam b, const char *eylem, Is is);
// A write carried out once per request id when it carries one.
DemoIsleyici tekrarsiz(Baglam b, const char *eylem, const QString &tur, Is is);
// A new record: once per request key ("istek_anahtari"), else once per request id.
DemoIsleyici anahtarli(Baglam b, const QString &tur, Is is);
bool sahip(const DemoIstek &i);
QString kullaniciAdi(const DemoIstek &i);
QString islemId(const DemoIstek &i);

// The cheques and notes (finans_cek.cpp): their routes over the same state.
void cekKaydet(Baglam b);
// The expenses (finans_masraf.cpp): their routes, and the data made once over the ledger (a paid
// expense takes over one of its expense movements).
void masrafKaydet(Baglam b);
void masrafUret(Durum &d, const DemoVeri &veri);
// The expenses dated from bas to bit, both included, as the list of that period totals them.
DemoToplam masrafDonemi(const Durum &d, const QDate &bas, const QDate &bit);

} // namespace tarvix::demo::finans
