#pragma once

// The invoice module of the stand-in: its state, built at load from the company's invoice list
// ("faturalar", which the account and search modules read too) and a fixed seed, and the pieces
// its routes share.

#include "demo_sunucu/demo_faturalar.h"
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_liste_dizini.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/demo_yonlendirici.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace tarvix::demo {

class DemoStok;
class DemoSunucu;
class DemoVeri;

namespace fatura {

// The invoices live in the document "fatura/faturalar" (so the search finds what the module
// serves); each record keeps the company list's keys ("no", "tur", "tutar", "cari_id") beside its
// own.
inline constexpr const char *kBelge = "fatura/faturalar";

// What the list filters, sorts and totals on, read once per invoice into the list's index: the
// texts as the filters compare them (recurring codes share one copy), the numbers as numbers.
struct FaturaKaydi {
    const Json *f;
    qint64 id, cariId;
    double tutar, matrah, kdv;
    bool gecersiz, onayVar;
    QString yon, tarih, olusturmaGunu, no, tip, senaryo, durum, kaynak, belgeTipi, onay, paraBirimi;
    QString arama;    // the number and the other party, where "q" looks, case folded
    QString vknArama; // the tax number and the other party, where "vkn" looks, case folded
    QString sira;     // when it was entered, then its id: the list's order without a sort asked for
};

using FaturaDizini = DemoListeDizini<FaturaKaydi>;

// The index the list pages through and the home page's sums read (fatura.cpp).
std::shared_ptr<FaturaDizini> faturaDizini();

struct FaturaDurumu {
    QDate bugun;
    // Read again whenever listeSurumu moved or the list itself changed.
    std::shared_ptr<FaturaDizini> dizin = faturaDizini();
    // Moves on with every change of the invoices (every write route, an issued queue item), so the
    // list's index (demo_liste_dizini.h) knows when to read them again. Whatever changes
    // "fatura/faturalar" outside a write route moves it on too.
    qint64 listeSurumu = 0;
    bool eskiSunucu = false; // answers as an older server: flat rows, no new endpoints
    qint64 sonId = 0;
    Json kuyruk = Json::array();      // e-invoice queue items
    Json irsaliyeler = Json::array(); // despatch notes
    // The matching rules the account links stored: tax number (or title) → account id.
    QHash<QString, qint64> eslesmeKurallari;
    // user | path | request id → the body's digest and the first answer
    QHash<QString, std::pair<QByteArray, DemoYanit>> yazmalar;
    // Posting to stock (fatura_stok.cpp): the remembered matches, supplier | folded line name →
    // {"kural_id", "karar", "kart_id", "carpan"}, and the stock written to when the warehouse
    // module put none in place.
    QHash<QString, Json> stokKurallari;
    qint64 sonKuralId = 0;
    bool kurallarTohumlandi = false;
    std::shared_ptr<DemoStok> yedekStok;
    QHash<QString, QStringList> kartKelimeleri; // a card's name → its folded words
    // Issuing (fatura_kes.cpp): the previews by token (the draft's digest, when it was made, the
    // issue's first answer once used), how many issues so far, every how many one goes to the
    // queue (0: none), and how long a queue item stays in each state on its way.
    struct Onizleme {
        QByteArray taslakOzeti;
        qint64 zamanMs = 0;
        std::optional<DemoYanit> sonuc;
    };
    QHash<QString, Onizleme> onizlemeler;
    qint64 kesilen = 0;
    int kesKuyrukAraligi = 3;
    qint64 kuyrukAdimMs = 20000;
};

// Fills "fatura/faturalar", the queue and the despatch notes: the first sayi invoices of the
// company list, enriched from a seed of their id, then generated ones up to sayi.
void faturalariUret(FaturaDurumu &d, DemoVeri &veri, int sayi);

// Puts the invoices' summaries in place for the reports, and the issue of other modules' sales
// invoices (demo_faturalar.h).
void ozetleriKoy(DemoSunucu &sunucu, std::shared_ptr<FaturaDurumu> d);
// The two lists' totals of a period in lira, over the list's index (fatura.cpp).
DemoFaturalar::Donem faturaDonemi(DemoVeri &veri, FaturaDurumu &d, const QDate &bas, const QDate &bit);
// The approval box's counter for the user and the newest waiting invoices (fatura_onay.cpp).
DemoFaturalar::Onaylar onayOzeti(const DemoVeri &veri, const DemoIstek &istek, int enFazla);

// The owner, a super administrator, a user without one-by-one rights, or one holding the key.
bool faturaYetkili(const DemoIstek &istek, const char *anahtar);
// 403 naming the right.
DemoYanit yetkiYok(const char *anahtar);

// Documents: the bytes of an invoice in a format ("pdf", "xml", "ubl", "html", "csv") and the
// type; an empty type when the invoice has none in that format.
std::pair<QByteArray, QByteArray> faturaBelgesi(const Json &f, const QString &format);
// A ZIP of the files, stored without compression.
QByteArray zipYaz(const QList<std::pair<QString, QByteArray>> &dosyalar);

// The invoice of that id in "fatura/faturalar", or nullptr.
Json *faturaBul(DemoVeri &veri, qint64 id);
// Cancelled or rejected: it counts nowhere.
bool faturaGecersiz(const Json &f);
// A write route: its right, then its request id; the same id of the same user and path brings the
// first answer back, with another body it is refused.
DemoIsleyici faturaYazma(std::shared_ptr<FaturaDurumu> d, const char *yetki, DemoIsleyici isleyici);
// The approval box and its decisions (fatura_onay.cpp).
void onayKaydet(DemoSunucu &sunucu, std::shared_ptr<FaturaDurumu> d);
// An incoming invoice's GİB answer deadline, eight days after its date, counted from bugun: the
// detail and the approval box give the same "kalan_gun" and "suresi_doldu".
Json gibYanit(const QDate &bugun, const Json &f);
// An outgoing invoice issued from a draft ("/faturalar/kes"'s body without its token), put first
// in the list; the record itself (fatura_kes.cpp).
Json &gidenFaturaKes(FaturaDurumu &d, DemoVeri &veri, const Json &taslak);
// The issuing routes "/faturalar/onizleme" and "/faturalar/kes" (fatura_kes.cpp).
void kesKaydet(DemoSunucu &sunucu, std::shared_ptr<FaturaDurumu> d);
// Moves the queue items on their way ("bekliyor" → "isleniyor" → "kesildi", one step every
// kuyrukAdimMs since their last change, each dated at its own moment however late it is looked
// at); an issued item becomes an outgoing invoice. The stand-in's timer calls it, and so do the
// queue's routes.
void kuyruguIlerlet(FaturaDurumu &d, DemoVeri &veri);
// A queue item as the server shows it: the actions its state allows, the stand-in's own keys
// (those beginning with "_") left out.
Json kuyrukCikti(const Json &k);
// The "/fatura-stok/" routes (fatura_stok.cpp).
void stokKaydet(DemoSunucu &sunucu, std::shared_ptr<FaturaDurumu> d);

// Small readers of the stand-in's own records.
QString fMetin(const Json &f, const char *k);
double fSayi(const Json &f, const char *k);
qint64 fTam(const Json &f, const char *k);

} // namespace fatura
} // namespace tarvix::demo
