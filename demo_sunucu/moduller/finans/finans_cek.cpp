// Cheques and notes (moduller/finans, over the cash and bank state): about 300 received and given
// cheques and promissory notes made at the first request from the finance module's seed ("--finans-
// cek N" up to 20,000), from and to the company's accounts (the "cariler" document), with Turkish
// banks and drawers, due dates from months ago to months ahead, every status of both directions
// with a status history (undone rows among them), one cancelled and one under the older
// accounting model. A step that moves money writes its movement into the cash and bank ledger; a
// step or save that posts to an account writes that account's entry in "cari/hareketler", the
// account module's ledger. A status step names the status it expects ("beklenen_durum": 409 when
// the record moved on meanwhile); a ledger posting needs "customers.edit" (else 403 naming it).
// A new record is made once per "istek_anahtari", every other write once per "X-Istek-Kimligi".
// POST "/_demo/finans" {"gecis_tablosu": "liste"} sends the options' transition table in its list
// form instead of the object form.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/finans/finans_ic.h"

#include <QLocale>

#include <algorithm>
#include <random>

namespace tarvix::demo::finans {

// Serves the cheque and note routes: list, export, form options, detail, save, edit, status step
// and delete. cekIs puts uretCekler in front of each handler, so the records exist in the shared
// Durum before any handler reads them. Reads pass through CekSuzgeci and cekJson; writes change a
// Cek together with the cash movement and account entries it links to by id. Every write handler
// makes the checks that can refuse before it touches a ledger, so a refusal leaves the ledgers and
// stored records as they were. durumDegistir follows the table in gecisler and undoes a step by
// removing the entries that step wrote.
struct Cek {
    qint64 id = 0;
    QString tur = QStringLiteral("cek");
    QString yon = QStringLiteral("alinan");
    QString durum = QStringLiteral("portfoyde");
    QString belgeNo, bankaAdi, kesideci, aciklama;
    qint64 cariId = 0;
    QString cariAdi;
    QDate duzenleme, vade;
    double tutar = 0;
    // The account picked when the cheque went to the bank, or the one its money moved through; 0
    // when none was picked. cekJson looks its name up on each call, whereas cariAdi and
    // ciroCariAdi are copies taken when the account was set.
    qint64 hesapId = 0;
    qint64 ciroCariId = 0;
    QString ciroCariAdi;
    // In this and the next three links 0 means nothing is linked. cariKaydiSil and hareketSil take
    // the field by reference and put it back to 0, so a link does not outlive the row it names.
    qint64 cariHareketId = 0;   // the entry written at saving
    qint64 ciroHareketId = 0;   // the endorsee's closing entry
    qint64 borcHareketId = 0;   // the customer's new debit of a bounced cheque
    qint64 finansHareketId = 0; // the collection's or payment's movement
    // True while the entry written at saving counts in the account's ledger. Cancelling a posted
    // record clears it, and a bounce writes a new debit only when it is set.
    bool deftereIslendi = false;
    // 2 is the model whose steps are in gecisler. With any other value durumDegistir refuses each
    // step and duzenle keeps amount, account, direction and kind fixed.
    int model = 2;
    // Oldest row first. durumDegistir searches it from the end and uretCekler reads its last row
    // as the present status, so rows may only be appended.
    std::vector<Json> gecmis;
    QString arama; // number, bank, account and drawer, folded once

    QString kisiAdi() const;
};

struct CekDurumu {
    // Stays in ascending id order: new records go to the end with a growing id, edits replace in
    // place and deletes keep the order. suz relies on this for its ties.
    std::vector<Cek> cekler;
    // Only grows, so the id of a deleted record is not given to a later one.
    qint64 sonraki = 1;
};

namespace {

const char *const kBankalar[] = {
    "Garanti BBVA", "Türkiye İş Bankası", "Akbank", "Yapı Kredi", "Ziraat Bankası",
    "Halkbank",     "VakıfBank",          "QNB",    "Denizbank",  "TEB"};
const char *const kKesideciler[] = {"Ahmet Yılmaz",   "Fatma Kaya",   "Mehmet Demir",  "Ayşe Çelik",
                                    "Mustafa Şahin",  "Emine Yıldız", "Hüseyin Aydın", "Hatice Öztürk",
                                    "İbrahim Arslan", "Zeynep Doğan", "Ali Koç",       "Elif Kurt",
                                    "Yusuf Özdemir",  "Merve Aslan",  "Osman Çetin",   "Ömer Kılıç"};

// An invalid date becomes empty text, as for a record saved without an issue date.
QString gun(const QDate &g) {
    return g.isValid() ? g.toString(Qt::ISODate) : QString();
}

QString etiket(const QString &durum) {
    static const std::pair<const char16_t *, const char16_t *> kEtiketler[] = {
        {u"portfoyde", u"Portföyde"},     {u"bankada", u"Bankada"},
        {u"ciro", u"Ciro Edildi"},        {u"tahsil", u"Tahsil Edildi"},
        {u"karsiliksiz", u"Karşılıksız"}, {u"iptal", u"İptal"},
        {u"verildi", u"Verildi"},         {u"odendi", u"Ödendi"}};
    for (const auto &[kod, ad] : kEtiketler)
        if (durum == QStringView(kod))
            return QString::fromUtf16(ad);
    // A code without a label is shown as it stands instead of as an empty cell.
    return durum;
}

// Statuses in which the money is still to come or go. An endorsed cheque counts as open, since it
// can still bounce; collected, paid, bounced and cancelled ones do not, so they are not reported
// as overdue.
bool acik(const QString &durum) {
    return durum == u"portfoyde" || durum == u"bankada" || durum == u"ciro" || durum == u"verildi";
}

// Also the test for an untouched record: duzenle treats any other status as moved on and locks the
// base fields.
QString ilkDurum(const QString &yon) {
    return yon == u"verilen" ? QStringLiteral("verildi") : QStringLiteral("portfoyde");
}

// The steps of the present accounting model, as the client's built-in table has them.
const std::map<std::pair<QString, QString>, QStringList> &gecisler() {
    // Keyed by direction and present status; the value lists the allowed targets. An empty list
    // makes the status final, and a pair absent from the map allows nothing either. No status
    // lists itself, so repeating a step is refused. Besides the forward steps it holds the ways
    // back, such as "tahsil" to "portfoyde" or "bankada", and durumDegistir needs a matching undo
    // for each of those.
    static const std::map<std::pair<QString, QString>, QStringList> t{
        {{"alinan", "portfoyde"}, {"bankada", "ciro", "tahsil", "karsiliksiz", "iptal"}},
        {{"alinan", "bankada"}, {"tahsil", "karsiliksiz", "portfoyde"}},
        {{"alinan", "ciro"}, {"karsiliksiz", "portfoyde"}},
        {{"alinan", "tahsil"}, {"portfoyde", "bankada"}},
        {{"alinan", "karsiliksiz"}, {"portfoyde", "iptal"}},
        {{"alinan", "iptal"}, {}},
        {{"verilen", "verildi"}, {"odendi", "iptal"}},
        {{"verilen", "portfoyde"}, {"odendi", "iptal"}},
        {{"verilen", "odendi"}, {"verildi"}},
        {{"verilen", "iptal"}, {}}};
    return t;
}

// Gives the same transitions in two shapes. The list has one object for each direction and status;
// the object form nests them, so the targets of a received cheque at the bank are read at
// o["alinan"]["bankada"]. Any value of kip other than "liste" gives the object form.
Json gecisTablosu(const QString &kip) {
    if (kip == u"liste") {
        Json l = Json::array();
        for (const auto &[anahtar, hedefler] : gecisler()) {
            // Started as an array because a default Json is null: a final status must send [] for
            // its targets, not null. The object form below does the same.
            Json h = Json::array();
            for (const QString &x : hedefler)
                h.push_back(x.toStdString());
            l.push_back({{"yon", anahtar.first.toStdString()},
                         {"durum", anahtar.second.toStdString()},
                         {"gecisler", h}});
        }
        return l;
    }
    Json o = Json::object();
    for (const auto &[anahtar, hedefler] : gecisler()) {
        Json h = Json::array();
        for (const QString &x : hedefler)
            h.push_back(x.toStdString());
        o[anahtar.first.toStdString()][anahtar.second.toStdString()] = h;
    }
    return o;
}

// Must run after any change to these four fields, or searches go on matching the old text. kucuk
// is applied here and to the query in CekSuzgeci::oku, so both sides are compared in the same
// form.
void aramaYap(Cek &c) {
    c.arama = kucuk(QStringList{c.belgeNo, c.bankaAdi, c.cariAdi, c.kesideci}.join(u' '));
}

// An id of 0 or below means no account and returns null without a lookup. The result points into
// the "cariler" document, so use it before that document can change.
const Json *cariBul(const DemoVeri &veri, qint64 id) {
    return id > 0 ? veri.kayit(QStringLiteral("cariler"), Json(id)) : nullptr;
}

// Takes the first of the three name fields that is not empty, and falls back to the id, as in
// "Cari #12", so a record linked to an account has a name to show.
QString cariAdi(const Json &c) {
    for (const char *a : {"baslik", "unvan", "adi_soyadi"})
        if (const QString s = metin(c.value(a, Json())); !s.isEmpty())
            return s;
    return QStringLiteral("Cari #%1").arg(c.value("id", qint64(0)));
}

// Builds one history row. zaman is the moment the row was made and islem the day the step is
// booked for, which may differ; without a valid islem the day of zaman is used. An empty eski
// marks the opening row.
Json gecmisSatiri(const QDateTime &zaman, const QString &eski, const QString &yeni, const QString &kullanici,
                  const QString &hesap, const QString &not_, const QDate &islem = {}) {
    Json o{{"zaman", zaman.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString()},
           {"islem_tarihi", gun(islem.isValid() ? islem : zaman.date()).toStdString()},
           {"eski_durum", eski.toStdString()},
           {"yeni_durum", yeni.toStdString()},
           {"kullanici_adi", kullanici.toStdString()},
           {"hesap_adi", hesap.toStdString()},
           {"aciklama", not_.toStdString()},
           {"geri_alindi", false}};
    // The opening row has no earlier status, so it carries no old label at all.
    if (!eski.isEmpty())
        o["eski_etiket"] = etiket(eski).toStdString();
    o["yeni_etiket"] = etiket(yeni).toStdString();
    return o;
}

// Makes the records once from the finance seed: a collected or paid one takes over one of the
// ledger's cheque movements (its account, amount and date), so the balances stay as they were.
void uretCekler(Durum &d, const DemoVeri &veri) {
    // The set pointer is the mark that generation has run. Every cheque request comes through
    // here, and a second run would discard the users' changes and claim further movements.
    if (d.cek)
        return;
    d.cek = std::make_shared<CekDurumu>();
    // A fixed seed and plain remainders give the same draws on each start, as long as the accounts
    // and the ledger are the same. Adding, removing or moving a draw changes all records after it.
    // Dates are counted from today, so they shift with the clock.
    std::mt19937 r(20240611u);
    std::vector<const Json *> musteriler, tedarikciler;
    const Json &cariler = veri.belge(QStringLiteral("cariler"));
    if (cariler.is_array())
        for (const Json &c : cariler) {
            const std::string tip = c.value("cari_tipi", std::string());
            // An account that is neither purely supplier nor purely customer lands in both lists,
            // so it can appear on received and given cheques alike.
            if (tip != "tedarikci")
                musteriler.push_back(&c);
            if (tip != "musteri")
                tedarikciler.push_back(&c);
        }
    // Pools of cheque movements that no source record has claimed yet, split into money in and
    // money out. They point into d.hareketler, so nothing may be added to or removed from that
    // vector until the loop ends.
    std::vector<Hareket *> girisler, cikislar;
    for (Hareket &h : d.hareketler)
        if (h.tur == u"cek_senet" && h.kaynakRota.isEmpty())
            (h.giris ? girisler : cikislar).push_back(&h);
    const QDate bugun = demoBugun();
    const QDateTime simdi = demoSimdi();
    // Repeated entries act as weights: of the 11 values 4 are in the portfolio, 2 at the bank, 3
    // collected, and 1 each endorsed and bounced.
    const QStringList alinanDurumlar{"portfoyde", "portfoyde", "portfoyde",  "portfoyde",
                                     "bankada",   "bankada",   "ciro",       "tahsil",
                                     "tahsil",    "tahsil",    "karsiliksiz"};
    const QStringList verilenDurumlar{"verildi", "verildi", "verildi", "odendi", "odendi"};
    const QStringList kullanicilar{"Demo Kullanıcı", "Finans Sorumlusu", "Ayşe Muhasebe"};
    for (int i = 0; i < d.cekUretilecek; ++i) {
        Cek c;
        c.id = d.cek->sonraki++;
        // Every third record is a given one: i = 2, 5, 8 and so on. The fixed cases below depend
        // on this, so i = 2 is an overdue given cheque and i = 0, 1 and 3 are received ones.
        c.yon = (i % 3 == 2) ? QStringLiteral("verilen") : QStringLiteral("alinan");
        c.tur = (r() % 4 == 0) ? QStringLiteral("senet") : QStringLiteral("cek");
        const QStringList &durumlar = c.yon == u"verilen" ? verilenDurumlar : alinanDurumlar;
        c.durum = durumlar[int(r() % durumlar.size())];
        // The cases every day shows: due today, within the week, overdue, one cancelled, one locked.
        const int gunFarki = i == 0 ? 0 : i == 1 ? 3 : i == 2 ? -5 : i == 3 ? 6 : int(r() % 300) - 150;
        // The first four are held at their first, open status, because a due date of today or five
        // days ago says little on a record already collected or cancelled.
        if (i < 4)
            c.durum = ilkDurum(c.yon);
        // Index 4 is a received record and 5 a given one, so the cancelled status shows in both
        // directions.
        if (i == 4 || i == 5)
            c.durum = QStringLiteral("iptal");
        c.vade = bugun.addDays(gunFarki);
        // Issued before today, even for one due months ahead.
        c.duzenleme = std::min(c.vade.addDays(-int(30 + r() % 120)), bugun.addDays(-int(1 + r() % 20)));
        c.tutar = yuvarla(double(500 + r() % 95000) + double(r() % 100) / 100.0);
        const std::vector<const Json *> &taraf = c.yon == u"verilen" ? tedarikciler : musteriler;
        // About one record in ten has no account and is known by its drawer only. The empty test
        // comes first because the next line takes a remainder by the list's size.
        if (!taraf.empty() && r() % 10 != 0) {
            const Json &cari = *taraf[r() % taraf.size()];
            c.cariId = cari.value("id", qint64(0));
            c.cariAdi = cariAdi(cari);
            c.deftereIslendi = r() % 4 != 0;
            // Only the link is set here; no row is added to "cari/hareketler". Record 1 gets
            // 900001. When cariKaydiSil finds no row with the id, it just clears the link.
            if (c.deftereIslendi)
                c.cariHareketId = 900000 + c.id;
        }
        c.kesideci = c.yon == u"verilen" ? QStringLiteral("Şirketimiz")
                                         : QString::fromUtf8(kKesideciler[r() % std::size(kKesideciler)]);
        if (c.tur == u"cek")
            c.bankaAdi = QString::fromUtf8(kBankalar[r() % std::size(kBankalar)]);
        c.belgeNo = (c.tur == u"cek" ? QStringLiteral("C") : QStringLiteral("S")) +
                    QStringLiteral("%1").arg(100000 + (r() % 900000));
        // One record under the older model, so that the refusals in durumDegistir and duzenle can
        // be seen.
        if (i == 6)
            c.model = 1;
        const QString kullanici = kullanicilar[int(r() % kullanicilar.size())];
        // Money that moved: one of the ledger's cheque movements becomes this record's.
        std::vector<Hareket *> &havuz = c.yon == u"verilen" ? cikislar : girisler;
        if ((c.durum == u"tahsil" || c.durum == u"odendi") && !havuz.empty()) {
            Hareket *h = havuz.back();
            // Taken out of the pool so that no movement is claimed by two records.
            havuz.pop_back();
            c.tutar = h->tutar;
            // The due date becomes the movement's day, so the issue date drawn above no longer
            // fits and is set again, 45 days before it.
            c.vade = h->tarih;
            c.duzenleme = c.vade.addDays(-45);
            c.hesapId = h->hesapId;
            c.finansHareketId = h->id;
            // Links the movement back to its record, in the same form hareketYaz uses.
            h->kaynakRota = QStringLiteral("/cek-senet?id=%1").arg(c.id);
            h->kaynakAdi =
                (c.tur == u"senet" ? QStringLiteral("Senet ") : QStringLiteral("Çek ")) + c.belgeNo;
        } else if (c.durum == u"tahsil" || c.durum == u"odendi") {
            // No movement is left to claim. Keeping the status would show money as collected or
            // paid with nothing in the cash and bank ledger behind it, so the record goes back to
            // its first status.
            c.durum = ilkDurum(c.yon);
        }
        // The history opens on the issue day, once that day is final (a taken-over movement moves
        // it), and its steps follow it up to the due day or now, whichever comes first.
        const QDateTime ilk(c.duzenleme, QTime(10, 0));
        c.gecmis.push_back(
            gecmisSatiri(ilk, {}, ilkDurum(c.yon), kullanici, {}, QStringLiteral("Kayıt açıldı")));
        // The time of the last step. It stays ten minutes behind now, so no row lies in the
        // future, and it still falls after the opening: at 00:05 it is 23:55 yesterday, while the
        // latest possible opening is yesterday at 10:00.
        const QDateTime adim =
            std::min(QDateTime(std::min(c.vade, bugun), QTime(14, 30)), simdi.addSecs(-600));
        // A step nominally gunOnce days before the last one, kept after the opening: a record
        // opened only days ago has its steps spread over the time it had.
        const bool sikisik = adim.addDays(-11) < ilk;
        const auto adimZamani = [&ilk, &adim, sikisik](int gunOnce) {
            // With a 6-day span, offsets 10, 3, 2 and 0 give 2/12, 9/12, 10/12 and 12/12 of it: 1,
            // 4.5, 5 and 6 days after the opening. The order of the steps is kept and the last one
            // still falls on adim.
            return sikisik ? ilk.addSecs(ilk.secsTo(adim) * (12 - gunOnce) / 12) : adim.addDays(-gunOnce);
        };
        const QString hesap = c.hesapId > 0 ? metin(hesapBul(d, c.hesapId)->value("ad", Json())) : QString();
        // About half of the collected cheques went through the bank first; the others were
        // collected straight from the portfolio.
        if (c.durum == u"bankada" || (c.durum == u"tahsil" && r() % 2)) {
            c.gecmis.push_back(gecmisSatiri(adimZamani(10), QStringLiteral("portfoyde"),
                                            QStringLiteral("bankada"), kullanici, {}, {}));
        }
        if (c.durum == u"tahsil" && r() % 5 == 0) {
            // Collected, taken back and collected again: the first collection is undone.
            Json geri = gecmisSatiri(adimZamani(3),
                                     c.gecmis.back().value("yeni_durum", std::string("portfoyde")).c_str(),
                                     QStringLiteral("tahsil"), kullanici, hesap, {});
            // Only the collection is marked as undone. The row that takes it back is an ordinary
            // one, just as durumDegistir writes it.
            geri["geri_alindi"] = true;
            c.gecmis.push_back(geri);
            c.gecmis.push_back(gecmisSatiri(adimZamani(2), QStringLiteral("tahsil"),
                                            QStringLiteral("portfoyde"), kullanici, {},
                                            QStringLiteral("Yanlış hesap")));
        }
        // A cheque at the bank already got its row above and would get a second one, from
        // "bankada" to "bankada". The old status is read from the last row, so the chain has no
        // gap whichever rows were added before.
        if (c.durum != ilkDurum(c.yon) && c.durum != u"bankada")
            c.gecmis.push_back(gecmisSatiri(adimZamani(0), metin(c.gecmis.back().value("yeni_durum", Json())),
                                            c.durum, kullanici, hesap, {}));
        // Only the endorsee's name is set. ciroHareketId stays 0, so taking this endorsement back
        // removes no ledger entry.
        if (c.durum == u"ciro" && !tedarikciler.empty()) {
            const Json &t = *tedarikciler[r() % tedarikciler.size()];
            c.ciroCariId = t.value("id", qint64(0));
            c.ciroCariAdi = cariAdi(t);
        }
        aramaYap(c);
        d.cek->cekler.push_back(std::move(c));
    }
    // Movements were given a source above. Each place in this code that changes the movements
    // raises this counter.
    ++d.surum;
}

// The pointer leads into the cekler vector; adding or erasing a record makes it invalid.
Cek *cekBul(Durum &d, qint64 id) {
    for (Cek &c : d.cek->cekler)
        if (c.id == id)
            return &c;
    return nullptr;
}

// The one shape of a record for list, detail and saves. gun_kaldi turns negative after the due
// date, -5 when it was five days ago, and vadesi_gecti holds only for open statuses. A cheque due
// today is not overdue yet.
Json cekJson(Durum &d, const Cek &c) {
    const QDate bugun = demoBugun();
    Json o{{"id", c.id},
           {"tur", c.tur.toStdString()},
           {"yon", c.yon.toStdString()},
           {"durum", c.durum.toStdString()},
           {"durum_etiket", etiket(c.durum).toStdString()},
           {"belge_no", c.belgeNo.toStdString()},
           {"banka_adi", c.bankaAdi.toStdString()},
           {"cari_id", c.cariId},
           {"cari_adi", c.cariAdi.toStdString()},
           {"kesideci", c.kesideci.toStdString()},
           {"duzenleme_tarihi", gun(c.duzenleme).toStdString()},
           {"vade_tarihi", gun(c.vade).toStdString()},
           {"aciklama", c.aciklama.toStdString()},
           {"tutar", c.tutar},
           {"hesap_id", c.hesapId},
           {"hesap_adi", c.hesapId > 0 && hesapBul(d, c.hesapId)
                             ? metin(hesapBul(d, c.hesapId)->value("ad", Json())).toStdString()
                             : std::string()},
           {"ciro_cari_id", c.ciroCariId},
           {"ciro_cari_adi", c.ciroCariAdi.toStdString()},
           {"cari_hareket_id", c.cariHareketId},
           {"finans_hareket_id", c.finansHareketId},
           {"deftere_islendi", c.deftereIslendi},
           {"muhasebe_modeli", c.model},
           {"gun_kaldi", bugun.daysTo(c.vade)},
           {"vadesi_gecti", acik(c.durum) && c.vade < bugun}};
    return o;
}

// The account module's ledger: an entry of the account, written or removed as its own writes do.
qint64 cariKaydiYaz(DemoVeri &veri, qint64 cariId, const QString &tur, double tutar, const QDate &tarih,
                    const QString &aciklama, const QString &belgeNo) {
    Json &hareketler = veri.belge(QStringLiteral("cari/hareketler"));
    if (!hareketler.is_array())
        hareketler = Json::array();
    qint64 id = 0;
    // The new id is the highest in the ledger plus one, counting entries written by others too; an
    // empty ledger starts at 1.
    for (const Json &h : hareketler)
        id = std::max(id, h.value("id", qint64(0)));
    ++id;
    hareketler.push_back({{"id", id},
                          {"cari_id", cariId},
                          {"tur", tur.toStdString()},
                          {"gun_once", tarih.daysTo(demoBugun())},
                          {"tutar", yuvarla(tutar)},
                          {"odeme_yontemi", "cek_senet"},
                          {"aciklama", aciklama.toStdString()},
                          {"belge_no", belgeNo.toStdString()}});
    return id;
}

// Removes the entry if it is there and clears the caller's link in any case; with 0 the ledger is
// left alone. Clearing matters because ids are reissued: when the highest entry, say 40, is
// removed, the next one written is 40 again, and a stale link would then remove somebody else's
// entry.
void cariKaydiSil(DemoVeri &veri, qint64 &id) {
    Json &hareketler = veri.belge(QStringLiteral("cari/hareketler"));
    if (id > 0 && hareketler.is_array())
        for (auto it = hareketler.begin(); it != hareketler.end(); ++it)
            if (it->value("id", qint64(0)) == id) {
                hareketler.erase(it);
                break;
            }
    id = 0;
}

// Writes the movement for a collection (giris true) or a payment and returns its id for
// finansHareketId. It does not touch the record, so the caller has to store the id. Appending can
// move the vector, so pointers into d.hareketler do not survive this call.
qint64 hareketYaz(Durum &d, const Cek &c, qint64 hesapId, bool giris, const QDate &tarih,
                  const DemoIstek &i) {
    Hareket h;
    h.id = d.sonrakiHareket++;
    h.hesapId = hesapId;
    h.tarih = tarih;
    h.giris = giris;
    h.tur = QStringLiteral("cek_senet");
    h.tutar = yuvarla(c.tutar);
    h.aciklama =
        (giris ? QStringLiteral("Çek tahsili: ") : QStringLiteral("Verilen çek ödemesi: ")) + c.kisiAdi();
    h.belgeNo = c.belgeNo;
    h.aramaMetni = kucuk(h.aciklama + u' ' + h.belgeNo);
    h.refTuru = QStringLiteral("cek_senet");
    h.kaynakRota = QStringLiteral("/cek-senet?id=%1").arg(c.id);
    h.kaynakAdi = (c.tur == u"senet" ? QStringLiteral("Senet ") : QStringLiteral("Çek ")) + c.belgeNo;
    h.kullanici = kullaniciAdi(i);
    h.islemId = islemId(i);
    d.hareketler.push_back(std::move(h));
    ++d.surum;
    return d.hareketler.back().id;
}

// Takes a movement out of the ledger and clears the link. With 0 nothing was written, so the
// counter stays as it is.
void hareketSil(Durum &d, qint64 &id) {
    if (id > 0) {
        std::erase_if(d.hareketler, [id](const Hareket &h) { return h.id == id; });
        ++d.surum;
    }
    id = 0;
}

// The right needed for anything that writes or removes an account entry. Handlers ask for it only
// when the request really does so, so steps without a posting go through without it.
bool cariYetkili(const DemoIstek &i) {
    return sahip(i) || demoYetkili(i, "customers.edit");
}

DemoYanit cariYetkisiYok() {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."),
                    Json{{"data", {{"yetenek", "customers.edit"}}}});
}

struct CekSuzgeci {
    QString yon, durum, tur, q;
    QDate bas, bit;

    static CekSuzgeci oku(const DemoIstek &i) {
        CekSuzgeci s;
        // Any value other than "verilen" means received, so a list or an export holds one
        // direction at a time.
        s.yon = i.sorguDegeri(QStringLiteral("yon")) == u"verilen" ? QStringLiteral("verilen")
                                                                   : QStringLiteral("alinan");
        s.durum = i.sorguDegeri(QStringLiteral("durum"));
        s.tur = i.sorguDegeri(QStringLiteral("tur"));
        s.q = kucuk(i.sorguDegeri(QStringLiteral("q")).trimmed());
        // A missing or malformed date gives an invalid QDate, which uyar takes as no limit on that
        // side.
        s.bas = QDate::fromString(i.sorguDegeri(QStringLiteral("bas")), Qt::ISODate);
        s.bit = QDate::fromString(i.sorguDegeri(QStringLiteral("bit")), Qt::ISODate);
        return s;
    }
    bool uyar(const Cek &c, const QDate &bugun) const {
        if (c.yon != yon)
            return false;
        // "vadesi_gecen" is not a stored status but a filter for open records due before today.
        // Any other non-empty value must equal the status exactly, so an unknown one matches
        // nothing.
        if (durum == u"vadesi_gecen" ? !(acik(c.durum) && c.vade < bugun)
                                     : !durum.isEmpty() && c.durum != durum)
            return false;
        if (!tur.isEmpty() && c.tur != tur)
            return false;
        // Both limits are inclusive: a cheque due on the day of bas or of bit stays in.
        if ((bas.isValid() && c.vade < bas) || (bit.isValid() && c.vade > bit))
            return false;
        return q.isEmpty() || c.arama.contains(q);
    }
};

// The matching records by due date, the latest first, ties by id.
std::vector<const Cek *> suz(Durum &d, const CekSuzgeci &s) {
    const QDate bugun = demoBugun();
    std::vector<const Cek *> l;
    for (const Cek &c : d.cek->cekler)
        if (s.uyar(c, bugun))
            l.push_back(&c);
    // Stable, so records with the same due date keep the vector's ascending id order and the pages
    // do not shuffle between requests. The pointers returned hold only until a record is added or
    // erased.
    std::stable_sort(l.begin(), l.end(), [](const Cek *a, const Cek *b) { return a->vade > b->vade; });
    return l;
}

// Totals over all records, whatever filter or page was asked for, so the counters stay put while
// the list is narrowed.
Json ozet(Durum &d) {
    const QDate bugun = demoBugun();
    qint64 portfoy = 0, verilen = 0, gecen = 0, karsiliksiz = 0;
    double portfoyT = 0, verilenT = 0, gecenT = 0, karsiliksizT = 0;
    // Both directions are there from the start, so one without records is sent as an empty object
    // instead of being absent.
    Json sayilar{{"alinan", Json::object()}, {"verilen", Json::object()}};
    for (const Cek &c : d.cek->cekler) {
        Json &y = sayilar[c.yon.toStdString()];
        y[c.durum.toStdString()] = y.value(c.durum.toStdString(), 0) + 1;
        // The portfolio total takes in cheques handed to the bank, which are not collected yet;
        // endorsed ones have left the company's hands and are not in it.
        if (c.yon == u"alinan" && (c.durum == u"portfoyde" || c.durum == u"bankada"))
            ++portfoy, portfoyT += c.tutar;
        if (c.yon == u"verilen" && c.durum == u"verildi")
            ++verilen, verilenT += c.tutar;
        if (acik(c.durum) && c.vade < bugun) {
            ++gecen, gecenT += c.tutar;
            // Sits among the real statuses, so an overdue record is counted under its own status
            // and here as well. Adding up the counts of a direction therefore gives more than its
            // number of records.
            y["vadesi_gecen"] = y.value("vadesi_gecen", 0) + 1;
        }
        if (c.durum == u"karsiliksiz")
            ++karsiliksiz, karsiliksizT += c.tutar;
    }
    return {{"portfoy_adet", portfoy},
            {"portfoy_tutar", yuvarla(portfoyT)},
            {"verilen_adet", verilen},
            {"verilen_tutar", yuvarla(verilenT)},
            {"gecen_adet", gecen},
            {"gecen_tutar", yuvarla(gecenT)},
            {"karsiliksiz_adet", karsiliksiz},
            {"karsiliksiz_tutar", yuvarla(karsiliksizT)},
            {"durum_sayilari", sayilar}};
}

DemoYanit liste(Durum &d, const DemoIstek &i) {
    // Text that is not a number reads as 0 and becomes page 1; the limit falls back to 50 and is
    // capped at 200.
    const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
    int limit = i.sorguDegeri(QStringLiteral("limit")).toInt();
    limit = limit < 1 ? 50 : std::min(limit, 200);
    const std::vector<const Cek *> l = suz(d, CekSuzgeci::oku(i));
    Json items = Json::array();
    // Page 3 at 50 a page starts at index 100. The product is taken in size_t, so a huge page
    // number does not overflow an int; a page past the end gives no items while toplam still tells
    // how many there are.
    for (size_t k = size_t(sayfa - 1) * size_t(limit); k < l.size() && items.size() < size_t(limit); ++k)
        items.push_back(cekJson(d, *l[k]));
    return zarfBasari(Json{{"items", items},
                           {"toplam", l.size()},
                           {"sayfa", sayfa},
                           {"sayfa_boyutu", limit},
                           {"ozet", ozet(d)},
                           {"izinler", izinler(i)}});
}

DemoYanit disaAktar(Durum &d, const DemoIstek &i) {
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // The byte order mark lets spreadsheet programs recognise UTF-8. Cells are split by semicolons
    // because Turkish amounts use the comma for decimals: 1234.5 is written as 1.234,50.
    QString csv = QStringLiteral("\uFEFFVade;Yön;Tür;No;Banka;Cari;Keşideci;Tutar;Durum\r\n");
    // Takes the list's filter but not its paging, so the export holds every matching record.
    for (const Cek *c : suz(d, CekSuzgeci::oku(i)))
        csv += QStringList{c->vade.toString(QStringLiteral("dd.MM.yyyy")),
                           c->yon == u"verilen" ? QStringLiteral("Verilen") : QStringLiteral("Alınan"),
                           c->tur == u"senet" ? QStringLiteral("Senet") : QStringLiteral("Çek"),
                           csvHucre(c->belgeNo),
                           csvHucre(c->bankaAdi),
                           csvHucre(c->cariAdi),
                           csvHucre(c->kesideci),
                           tr.toString(c->tutar, 'f', 2),
                           etiket(c->durum)}
                   .join(u';') +
               QStringLiteral("\r\n");
    return DemoYanit::ham(csv.toUtf8(), "text/csv; charset=utf-8")
        .baslikEkle("Content-Disposition",
                    "attachment; filename=\"cek-senet-" + gun(demoBugun()).toUtf8() + ".csv\"");
}

DemoYanit secenekler(Durum &d, const DemoIstek &i) {
    // Has to come before d.bakiyeler is read below, so that the form shows present balances.
    bakiyeleriHesapla(d);
    const bool hesapYetkisi = yetkili(i, "create");
    Json hesaplar = Json::array();
    // Without this right the list stays empty, and hesap_yetkisi tells the client that the reason
    // is the right and not a lack of accounts.
    if (hesapYetkisi)
        for (const Json &h : d.hesaplar)
            if (h.value("aktif", true)) {
                const qint64 id = h.value("id", qint64(0));
                hesaplar.push_back({{"id", id},
                                    {"ad", h.value("ad", std::string())},
                                    {"tip", h.value("tip", std::string())},
                                    {"varsayilan", h.value("varsayilan", false)},
                                    {"aktif", true},
                                    {"bakiye", d.bakiyeler.value(id, h.value("acilis_bakiyesi", 0.0))}});
            }
    return zarfBasari(Json{{"hesaplar", hesaplar},
                           {"hesap_yetkisi", hesapYetkisi},
                           {"cari_yetkisi", cariYetkili(i)},
                           {"gecisler", gecisTablosu(d.cekGecisKipi)},
                           {"izinler", izinler(i)}});
}

DemoYanit detay(Durum &d, const DemoIstek &i) {
    const Cek *c = cekBul(d, i.parametre(QStringLiteral("id")).toLongLong());
    if (!c)
        return zarfHata(404, QStringLiteral("Çek/senet bulunamadı."));
    return zarfBasari(Json{{"kayit", cekJson(d, *c)}, {"gecmis", c->gecmis}, {"izinler", izinler(i)}});
}

// The fields of a body (on an edit only those it sends); a refusal when one does not hold.
std::optional<DemoYanit> cekOku(const DemoVeri &veri, const DemoIstek &i, Cek &c, bool yeni) {
    const Json &g = i.govdeJson;
    // On a new record every field is read, so a missing amount or due date is refused; on an edit
    // a field that was not sent keeps its value. A refusal can come after some fields were already
    // set, so callers pass a new record or a copy, not the stored one.
    const auto var = [&](const char *a) {
        return yeni || g.contains(a);
    };
    if (var("tur"))
        c.tur = metin(i.alan("tur")) == u"senet" ? QStringLiteral("senet") : QStringLiteral("cek");
    if (var("yon"))
        c.yon = metin(i.alan("yon")) == u"verilen" ? QStringLiteral("verilen") : QStringLiteral("alinan");
    if (var("tutar")) {
        const double t = yuvarla(sayi(i.alan("tutar")));
        // Written as a negation so that NaN is refused along with zero and negative amounts.
        if (!(t > 0))
            return alanHatasi("tutar", QStringLiteral("Tutar sıfırdan büyük olmalı."));
        c.tutar = t;
    }
    if (var("vade_tarihi")) {
        const QDate v = QDate::fromString(metin(i.alan("vade_tarihi")), Qt::ISODate);
        if (!v.isValid())
            return alanHatasi("vade_tarihi", QStringLiteral("Vade tarihi zorunludur."));
        c.vade = v;
    }
    // Optional, unlike the due date: text that is not a date leaves it invalid, and it is sent
    // back empty.
    if (var("duzenleme_tarihi"))
        c.duzenleme = QDate::fromString(metin(i.alan("duzenleme_tarihi")), Qt::ISODate);
    if (var("cari_id")) {
        const qint64 id = tam(i.alan("cari_id"));
        const Json *cari = cariBul(veri, id);
        if (id > 0 && !cari)
            return alanHatasi("cari_id", QStringLiteral("Cari bulunamadı."));
        // An id of 0 takes the account off the record and clears its name; only a positive id that
        // is not found is refused.
        c.cariId = cari ? id : 0;
        c.cariAdi = cari ? cariAdi(*cari) : QString();
    }
    for (const auto &[anahtar, alan] : {std::pair{"belge_no", &c.belgeNo},
                                        {"banka_adi", &c.bankaAdi},
                                        {"kesideci", &c.kesideci},
                                        {"aciklama", &c.aciklama}})
        if (var(anahtar))
            *alan = metin(i.alan(anahtar));
    // A note has no bank. This runs after the fields are read, so it also drops a bank name sent
    // with a note or left over from when the record was a cheque.
    if (c.tur == u"senet")
        c.bankaAdi.clear();
    aramaYap(c);
    return std::nullopt;
}

QString cariTuru(const Cek &c) {
    // A received cheque pays the customer's debt; a given one pays the supplier.
    return c.yon == u"verilen" ? QStringLiteral("odeme") : QStringLiteral("tahsilat");
}

} // namespace

// The account's name, else the drawer's, else a dash, so a movement's description does not end in
// nothing.
QString Cek::kisiAdi() const {
    return !cariAdi.isEmpty() ? cariAdi : !kesideci.isEmpty() ? kesideci : QStringLiteral("—");
}

namespace {

DemoYanit ekle(DemoSunucu *s, Durum &d, const DemoIstek &i) {
    Cek c;
    if (auto ret = cekOku(s->veri(), i, c, true))
        return *ret;
    // Posting is the default: only an explicit false opts out, and a record without an account has
    // nowhere to post.
    const bool isle = c.cariId > 0 && i.alan("deftere_isle") != Json(false);
    if (isle && !cariYetkili(i))
        return cariYetkisiYok();
    // The id is taken after the refusals, so a refused save uses none up.
    c.id = d.cek->sonraki++;
    c.durum = ilkDurum(c.yon);
    QDate islem = QDate::fromString(metin(i.alan("islem_tarihi")), Qt::ISODate);
    if (!islem.isValid())
        islem = demoBugun();
    if (isle) {
        c.cariHareketId = cariKaydiYaz(
            s->veri(), c.cariId, cariTuru(c), c.tutar, islem,
            c.tur == u"senet" ? QStringLiteral("Senet ile") : QStringLiteral("Çek ile"), c.belgeNo);
        c.deftereIslendi = true;
    }
    c.gecmis.push_back(
        gecmisSatiri(demoSimdi(), {}, c.durum, kullaniciAdi(i), {}, QStringLiteral("Kayıt açıldı"), islem));
    d.cek->cekler.push_back(c);
    return zarfBasari(Json{{"kayit", cekJson(d, c)}}, QStringLiteral("Kayıt eklendi"));
}

DemoYanit duzenle(DemoSunucu *s, Durum &d, const DemoIstek &i) {
    Cek *c = cekBul(d, i.parametre(QStringLiteral("id")).toLongLong());
    if (!c)
        return zarfHata(404, QStringLiteral("Çek/senet bulunamadı."));
    // The edit works on a copy and is put in place at the end, so a refusal by any check below
    // leaves the stored record untouched.
    Cek yeni = *c;
    if (auto ret = cekOku(s->veri(), i, yeni, false))
        return *ret;
    // After a step, or under another model, entries and movements may rest on the four base
    // fields, so these are frozen. The rest stays open: a collected cheque can get a new due date
    // or note text, but not a new amount.
    const bool kilitli = c->durum != ilkDurum(c->yon) || c->model != 2;
    const bool temel =
        yeni.tutar != c->tutar || yeni.cariId != c->cariId || yeni.yon != c->yon || yeni.tur != c->tur;
    if (kilitli && temel)
        return zarfHata(409,
                        QStringLiteral("Durumu değişmiş kayıtta tutar, cari, yön ve tür değiştirilemez."));
    // Only a record with a linked entry is posted again, and only when amount, account or
    // direction changed; direction counts because it sets the entry's type in cariTuru. A change
    // from cheque to note leaves the entry alone, and a record without an entry stays unposted
    // even if the edit gives it an account.
    if (c->cariHareketId > 0 && (yeni.tutar != c->tutar || yeni.cariId != c->cariId || yeni.yon != c->yon)) {
        if (!cariYetkili(i))
            return cariYetkisiYok();
        // The linked entry follows the new account and amount.
        cariKaydiSil(s->veri(), yeni.cariHareketId);
        // With the account taken off no new entry is written; the link stays 0 and deftereIslendi
        // becomes false. The replacement is dated today, not on the day of the entry it replaces.
        if (yeni.cariId > 0)
            yeni.cariHareketId = cariKaydiYaz(s->veri(), yeni.cariId, cariTuru(yeni), yeni.tutar, demoBugun(),
                                              QStringLiteral("Çek/senet düzeltmesi"), yeni.belgeNo);
        yeni.deftereIslendi = yeni.cariHareketId > 0;
    }
    *c = yeni;
    return zarfBasari(Json{{"kayit", cekJson(d, *c)}}, QStringLiteral("Kayıt güncellendi"));
}

DemoYanit durumDegistir(DemoSunucu *s, Durum &d, const DemoIstek &i) {
    Cek *c = cekBul(d, i.parametre(QStringLiteral("id")).toLongLong());
    if (!c)
        return zarfHata(404, QStringLiteral("Çek/senet bulunamadı."));
    const QString hedef = metin(i.alan("durum"));
    const QString beklenen = metin(i.alan("beklenen_durum"));
    // The check is made only when the client names a status. If two users have a cheque open in
    // the portfolio and one collects it, the other's step still expects "portfoyde" and gets 409
    // with the present status instead of acting on the changed record.
    if (!beklenen.isEmpty() && beklenen != c->durum)
        return zarfHata(
            409, QStringLiteral("Kayıt bu arada değişti; şimdiki durumu: %1.").arg(etiket(c->durum)),
            Json{{"code", "durum_degisti"},
                 {"data",
                  {{"durum", c->durum.toStdString()}, {"durum_etiket", etiket(c->durum).toStdString()}}}});
    if (c->model != 2)
        return zarfHata(409,
                        QStringLiteral("Bu kayıt eski muhasebe modelinde; durumu buradan değiştirilemez."));
    // An absent pair and an absent target are refused alike, so the code below only has to deal
    // with steps that are in the table.
    const auto g = gecisler().find({c->yon, c->durum});
    if (g == gecisler().end() || !g->second.contains(hedef))
        return zarfHata(422, QStringLiteral("Bu durum değişikliği yapılamaz."),
                        Json{{"data", {{"hatalar", {{"durum", "Geçersiz durum."}}}}}});
    QDate islem = QDate::fromString(metin(i.alan("islem_tarihi")), Qt::ISODate);
    if (!islem.isValid())
        islem = demoBugun();
    const qint64 hesapId = tam(i.alan("hesap_id"));
    const Json *hesap = hesapId > 0 ? hesapBul(d, hesapId) : nullptr;
    // An account is optional for most steps, but one that is sent must exist and be active, even
    // if the step moves no money.
    if (hesapId > 0 && (!hesap || !hesap->value("aktif", true)))
        return alanHatasi("hesap_id", QStringLiteral("Hesap bulunamadı."));
    // A reference to the record's own status, not a copy. c->durum must therefore be set last:
    // changed earlier, the undo search and the history row would take the new status for the old
    // one.
    const QString &simdi = c->durum;
    const bool alinan = c->yon == u"alinan";
    const bool paraGirer = alinan && hedef == u"tahsil";
    const bool paraCikar = !alinan && hedef == u"odendi";
    if ((paraGirer || paraCikar) && !hesap)
        return alanHatasi("hesap_id", QStringLiteral("Kasa/banka hesabı seçin (zorunlu)."));
    // The endorsee is read for "ciro" only and may be left out; the cheque is then endorsed
    // without a name and without a ledger entry.
    const qint64 ciroId = hedef == u"ciro" ? tam(i.alan("ciro_cari_id")) : 0;
    const Json *ciro = cariBul(s->veri(), ciroId);
    if (ciroId > 0 && !ciro)
        return alanHatasi("ciro_cari_id", QStringLiteral("Tedarikçi bulunamadı."));
    const bool ciroIsle = ciro && i.alan("deftere_isle") != Json(false);
    // Whether the step writes or removes an entry of an account's ledger.
    const bool islenmis = c->cariId > 0 && c->deftereIslendi;
    // Has to mirror the ledger writes further down, condition by condition. If a write is added
    // there and not here, the step posts without the "customers.edit" right.
    const bool cariYazar = ciroIsle || (hedef == u"karsiliksiz" && (islenmis || c->ciroHareketId > 0)) ||
                           (hedef == u"portfoyde" && (c->borcHareketId > 0 || c->ciroHareketId > 0)) ||
                           (hedef == u"iptal" && islenmis && simdi != u"karsiliksiz");
    if (cariYazar && !cariYetkili(i))
        return cariYetkisiYok();
    DemoVeri &veri = s->veri();
    // Steps that take an earlier one back. "portfoyde" is the first status of a received cheque,
    // so going there is a return; "bankada" is one only from "tahsil", since from the portfolio it
    // is a step forward.
    const bool geriAlma = (hedef == u"portfoyde" || (hedef == u"bankada" && simdi == u"tahsil") ||
                           (hedef == u"verildi" && simdi == u"odendi"));
    if (paraGirer || paraCikar) {
        c->hesapId = hesapId;
        c->finansHareketId = hareketYaz(d, *c, hesapId, paraGirer, islem, i);
    } else if (simdi == u"tahsil" || simdi == u"odendi") {
        hareketSil(d, c->finansHareketId);
    }
    // Sending a cheque to the bank records the chosen account, or 0 without one. Taking a
    // collection back to the bank keeps the account it was collected into.
    if (hedef == u"bankada" && simdi != u"tahsil")
        c->hesapId = hesapId;
    if (hedef == u"ciro") {
        c->ciroCariId = ciro ? ciroId : 0;
        c->ciroCariAdi = ciro ? cariAdi(*ciro) : QString();
        if (ciroIsle)
            c->ciroHareketId = cariKaydiYaz(veri, ciroId, QStringLiteral("odeme"), c->tutar, islem,
                                            QStringLiteral("Ciro edilen çek ile"), c->belgeNo);
    }
    // A bounce brings the customer's debt back with a new debit and keeps the entry from saving,
    // so both show. For a posted cheque of 1000 endorsed to a supplier, the customer gets a debit
    // of 1000 and the supplier's closing entry of 1000 is removed, as that supplier has not been
    // paid.
    if (hedef == u"karsiliksiz") {
        if (islenmis)
            c->borcHareketId = cariKaydiYaz(veri, c->cariId, QStringLiteral("borc_fisi"), c->tutar, islem,
                                            QStringLiteral("Karşılıksız çek"), c->belgeNo);
        cariKaydiSil(veri, c->ciroHareketId);
    }
    // Undoes a bounce or an endorsement, whichever left a link; links at 0 are passed over. The
    // entry from saving stays, because the customer's cheque is in hand again.
    if (hedef == u"portfoyde") {
        cariKaydiSil(veri, c->borcHareketId);
        cariKaydiSil(veri, c->ciroHareketId);
        c->ciroCariId = 0;
        c->ciroCariAdi.clear();
    }
    // Cancelling removes the payment entered at saving. After a bounce it must stay: a payment of
    // 1000 and the bounce's debit of 1000 already cancel out, and removing only the payment would
    // leave the customer owing the 1000 twice.
    if (hedef == u"iptal" && islenmis && simdi != u"karsiliksiz") {
        cariKaydiSil(veri, c->cariHareketId);
        c->deftereIslendi = false;
    }
    if (geriAlma)
        // The step taken back shows struck through in the history.
        for (auto it = c->gecmis.rbegin(); it != c->gecmis.rend(); ++it)
            if (metin(it->value("yeni_durum", Json())) == simdi && !it->value("geri_alindi", false)) {
                (*it)["geri_alindi"] = true;
                break;
            }
    const QString hesapAdi = hesap ? metin(hesap->value("ad", Json())) : QString();
    c->gecmis.push_back(
        gecmisSatiri(demoSimdi(), simdi, hedef, kullaniciAdi(i), hesapAdi, metin(i.alan("aciklama")), islem));
    c->durum = hedef;
    return zarfBasari(Json{{"durum", hedef.toStdString()},
                           {"durum_etiket", etiket(hedef).toStdString()},
                           {"finans_hareket_id", c->finansHareketId},
                           {"cari_hareket_id", c->cariHareketId}},
                      QStringLiteral("Durum güncellendi: %1").arg(etiket(hedef)));
}

DemoYanit sil(DemoSunucu *s, Durum &d, const DemoIstek &i) {
    // The id is kept apart from the record because c points into the vector that is erased below
    // and cannot be used after that.
    const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
    Cek *c = cekBul(d, id);
    if (!c)
        return zarfHata(404, QStringLiteral("Çek/senet bulunamadı."));
    // The account right is asked for only when an account entry is linked; deleting a record that
    // was never posted does not need it.
    if ((c->cariHareketId > 0 || c->ciroHareketId > 0 || c->borcHareketId > 0) && !cariYetkili(i))
        return cariYetkisiYok();
    cariKaydiSil(s->veri(), c->cariHareketId);
    cariKaydiSil(s->veri(), c->ciroHareketId);
    cariKaydiSil(s->veri(), c->borcHareketId);
    // Deleting works in any status, so a collected or paid record takes its movement along; left
    // behind, it would point to a record that is gone.
    hareketSil(d, c->finansHareketId);
    std::erase_if(d.cek->cekler, [id](const Cek &x) { return x.id == id; });
    return zarfBasari(Json::object(), QStringLiteral("Kayıt silindi"));
}

// The cheque routes run on the generated records.
Is cekIs(DemoSunucu *s, std::function<DemoYanit(DemoSunucu *, Durum &, const DemoIstek &)> is) {
    // The handlers use d.cek without testing it, so a cheque route registered without this wrapper
    // would meet a null pointer when it is the first one called.
    return [s, is](Durum &d, const DemoIstek &i) {
        uretCekler(d, s->veri());
        return is(s, d, i);
    };
}

// Adapts the handlers that only read and take no server, so that they go through the same
// generation step as the writes.
Is okuma(DemoSunucu *s, DemoYanit (*is)(Durum &, const DemoIstek &)) {
    return cekIs(s, [is](DemoSunucu *, Durum &d, const DemoIstek &i) { return is(d, i); });
}

} // namespace

void cekKaydet(Baglam b) {
    DemoSunucu &s = *b.sunucu;
    s.yol("GET", "/finans/cek-senet", rota(b, "view", okuma(&s, liste)));
    // This and the export path are registered ahead of ":id", whose pattern their last part would
    // fit as well.
    s.yol("GET", "/finans/cek-senet/form-secenekleri", rota(b, "view", okuma(&s, secenekler)));
    s.yol("GET", "/finans/cek-senet/disa-aktar", rota(b, "export", okuma(&s, disaAktar)));
    s.yol("GET", "/finans/cek-senet/:id", rota(b, "view", okuma(&s, detay)));
    s.yol("POST", "/finans/cek-senet", anahtarli(b, QStringLiteral("cek-senet"), cekIs(&s, ekle)));
    s.yol("POST", "/finans/cek-senet/:id",
          tekrarsiz(b, "edit", QStringLiteral("cek-senet"), cekIs(&s, duzenle)));
    s.yol("POST", "/finans/cek-senet/:id/durum",
          tekrarsiz(b, "edit", QStringLiteral("cek-durum"), cekIs(&s, durumDegistir)));
    s.yol("POST", "/finans/cek-senet/:id/sil",
          tekrarsiz(b, "delete", QStringLiteral("cek-sil"), cekIs(&s, sil)));
}

} // namespace tarvix::demo::finans
