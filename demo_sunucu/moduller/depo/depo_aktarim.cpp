// Product export and import under "/urun-aktarim/…". The export offers its columns and filters,
// previews the first rows and writes CSV or XML. An uploaded CSV (the export's own) becomes a job
// in "taslak" with its counts, warnings and rows; started, it goes "kuyrukta" → "calisiyor" →
// "tamamlandi" over about 15 s of reads and changes the cards when it completes. The upload is a
// warehouse write (the write right, one job per operation id); "baslat" is refused for a job no
// longer in "taslak".
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvix::demo::depo {

namespace {

// Both times are measured from the start of the job, so the total includes the queue: 3 s waiting,
// then 12 s running.
constexpr qint64 kKuyrukMs = 3000;
constexpr qint64 kToplamMs = 15000;

// One exportable card field. "anahtar" is at once the field name in the card's JSON, the CSV
// heading and the XML element name, so it must be valid as all three. "sayi" decides whether an
// import compares and stores the value as a number or as text.
struct Sutun {
    const char *anahtar;
    const char *ad;
    const char *grup;
    bool sayi;
};

// The one list that export, preview and import share; a column added here appears in all of them.
// Labels hold Turkish letters and are read as UTF-8, while keys are plain ASCII. The order here is
// only that of the catalogue, since an export follows the order of its "k" parameter.
constexpr Sutun kSutunlar[] = {
    {"id", "Kart Id", "kimlik", true},
    {"kod", "Stok Kodu", "kimlik", false},
    {"barkod", "Barkod", "kimlik", false},
    {"ad", "Ürün Adı", "temel", false},
    {"kategori", "Kategori", "temel", false},
    {"marka", "Marka", "temel", false},
    {"birim", "Birim", "temel", false},
    {"stok_tipi", "Stok Tipi", "temel", false},
    {"durum", "Durum", "temel", true},
    {"mevcut_miktar", "Stok", "stok", true},
    {"min_stok", "Min. Stok", "stok", true},
    {"birim_maliyet", "Birim Maliyet", "fiyat", true},
    {"kdv_orani", "KDV Oranı", "fiyat", true},
    {"desi", "Desi", "kargo", true},
    {"agirlik_kg", "Ağırlık (kg)", "kargo", true},
};

// The pointer leads into the constant table and stays valid for the whole run. Null means an
// unknown key, which callers use to drop foreign columns.
const Sutun *sutun(const QString &anahtar) {
    for (const Sutun &s : kSutunlar)
        if (anahtar == QLatin1String(s.anahtar))
            return &s;
    return nullptr;
}

// One data row of an upload. "kartId" stays 0 for a row that matched no card, and ilerlet then
// opens one and writes its id back. "degerler" holds only known columns, by key, with trimmed
// text; conversion to numbers waits until comparison or writing.
struct Satir {
    qint64 sira = 0;
    QString ad;
    QString durum; // guncelle, yeni, degismedi, cakisma, hata; after the run uygulandi
    QString mesaj;
    QStringList degisimler;
    qint64 kartId = 0;
    QHash<QString, QString> degerler;
};

// An import job. Its states are taslak, kuyrukta, calisiyor, duraklatildi, tamamlandi and iptal.
// No timer drives it: the running time is "gecen" plus the time since "baslangic", worked out
// whenever a request looks at the job.
struct Is {
    qint64 id = 0;
    qint64 kullanici = 0;
    QString dosyaAdi;
    QString durum = QStringLiteral("taslak");
    QString kip;
    QStringList uyarilar;
    QList<Satir> satirlar;
    // Chosen at the start, not at upload. 0 or an unknown id falls back to the first warehouse
    // when the changes land.
    qint64 depoId = 0;
    qint64 baslangic = 0; // ms since the epoch of the (last) start
    qint64 gecen = 0;     // ms run before a pause
    // Set when the rows have been applied, so they cannot be applied twice; ozetJson also uses it
    // to choose how products are counted.
    bool uygulandi = false;
};

// Held by a shared pointer in the job handlers and kept in memory only, so jobs end with the
// server. Ids only count up, and a deleted draft's id is not given out again.
struct AktarimDurumu {
    QList<Is> isler; // newest first
    qint64 sonId = 0;
};

// The text form of a card field, used by both export and import comparison. Because both go
// through the same rounding, a number exported as 1.2346 from a stored 1.23456 is not seen as
// changed when the file comes back unedited.
QString hucre(const Json &kart, const Sutun &s) {
    // The contains check is needed because reading a missing key from a constant JSON object with
    // the index operator is undefined.
    const Json &v = kart.contains(s.anahtar) ? kart[s.anahtar] : Json();
    if (v.is_null())
        return {};
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.is_number_float()) {
        QString m = QString::number(v.get<double>(), 'f', 4);
        // Trailing zeros go only while a decimal point is left: "12.5000" becomes "12.5",
        // "100.0000" becomes "100." and then "100", where the loop stops before it eats the zeros
        // of the whole number.
        while (m.contains(u'.') && (m.endsWith(u'0') || m.endsWith(u'.')))
            m.chop(1);
        return m;
    }
    return dMetin(v);
}

// A cell a spreadsheet would run as a formula is written with a leading apostrophe.
QString csvHucre(QString m) {
    if (!m.isEmpty() && QStringLiteral("=+-@").contains(m.front()))
        m.prepend(u'\'');
    // Quotes are added only where a separator, quote or line break would split the cell, and inner
    // quotes are doubled. This runs after the apostrophe is added, so the apostrophe ends up
    // inside the quotes.
    if (m.contains(u';') || m.contains(u'"') || m.contains(u'\n'))
        m = u'"' + m.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return m;
}

// The counterpart of csvHucre for one line: it splits at semicolons outside quotes and turns a
// doubled quote inside quotes into one. An empty line gives one empty cell, and a trailing
// semicolon gives an empty last cell.
QStringList csvSatiri(const QString &satir) {
    QStringList hucreler;
    QString h;
    bool tirnak = false;
    for (qsizetype i = 0; i < satir.size(); ++i) {
        const QChar c = satir.at(i);
        if (tirnak) {
            if (c == u'"' && i + 1 < satir.size() && satir.at(i + 1) == u'"') {
                h += u'"';
                ++i;
            } else if (c == u'"') {
                tirnak = false;
            } else {
                h += c;
            }
        } else if (c == u'"') {
            tirnak = true;
        } else if (c == u';') {
            hucreler << h;
            h.clear();
        } else {
            h += c;
        }
    }
    // The last cell has no separator after it, so it is added here.
    hucreler << h;
    for (QString &x : hucreler)
        if (x.size() > 1 && x.front() == u'\'' && QStringLiteral("=+-@").contains(x.at(1)))
            x.remove(0, 1);
    return hucreler;
}

// The cards an export query selects, in its order.
std::vector<const Json *> secilenler(const DepoDurumu &d, const DemoIstek &istek) {
    const QString durum = istek.sorguDegeri(QStringLiteral("durum"));
    const QString tip = istek.sorguDegeri(QStringLiteral("stok_tipi"));
    const qint64 depo = istek.sorguDegeri(QStringLiteral("depo")).toLongLong();
    const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed().toLower();
    // The pointers lead into the catalogue and hold only until it changes, so the list is for use
    // within one request.
    std::vector<const Json *> liste;
    for (const Json &k : d.kartlar) {
        // Status 1 is active and anything else passive; any other filter text, or none, keeps
        // both.
        if (durum == u"aktif" && dTam(k.value("durum", Json())) != 1)
            continue;
        if (durum == u"pasif" && dTam(k.value("durum", Json())) == 1)
            continue;
        if (!tip.isEmpty() && dMetin(k.value("stok_tipi", Json())) != tip)
            continue;
        // With a warehouse chosen, cards without a balance there are left out; a negative balance
        // is kept.
        if (depo > 0 && DepoDurumu::bakiye(k, depo) == 0)
            continue;
        if (!q.isEmpty() && !(dMetin(k.value("ad", Json())) + u' ' + dMetin(k.value("kod", Json())) + u' ' +
                              dMetin(k.value("barkod", Json())))
                                 .toLower()
                                 .contains(q))
            continue;
        liste.push_back(&k);
    }
    const QString sirala = istek.sorguDegeri(QStringLiteral("sirala"));
    const auto metin = [](const Json *k, const char *a) {
        return dMetin(k->value(a, Json()));
    };
    // The stable sorts keep catalogue order among equal names or stocks, so preview and download
    // agree. "id_desc" merely reverses the list, which relies on the catalogue being in ascending
    // id order. Other values leave the catalogue order.
    if (sirala == u"ad_asc")
        std::stable_sort(liste.begin(), liste.end(), [&](const Json *a, const Json *b) {
            return metin(a, "ad").localeAwareCompare(metin(b, "ad")) < 0;
        });
    else if (sirala == u"stok_desc")
        std::stable_sort(liste.begin(), liste.end(), [](const Json *a, const Json *b) {
            return dSayi(a->value("mevcut_miktar", Json())) > dSayi(b->value("mevcut_miktar", Json()));
        });
    else if (sirala == u"id_desc")
        std::reverse(liste.begin(), liste.end());
    bool tamam = false;
    // The limit comes after sorting, so "stok_desc" with 10 gives the ten largest stocks. An empty
    // or unreadable value means no limit, while 0 gives an empty list; that is why the conversion
    // flag is checked, not just the number.
    const qint64 adet = istek.sorguDegeri(QStringLiteral("adet")).trimmed().toLongLong(&tamam);
    if (tamam && adet >= 0 && size_t(adet) < liste.size())
        liste.resize(size_t(adet));
    return liste;
}

// Columns follow the order of the request. Unknown keys are dropped without an error, so the
// callers refuse only when none is left.
QList<const Sutun *> secilenSutunlar(const DemoIstek &istek) {
    QList<const Sutun *> liste;
    for (const QString &k : istek.sorguDegeri(QStringLiteral("k")).split(u',', Qt::SkipEmptyParts))
        if (const Sutun *s = sutun(k.trimmed()))
            liste.append(s);
    return liste;
}

// The ampersand must go first; replaced later, it would also hit the entities just written and
// turn "&lt;" into "&amp;lt;".
QString xmlKacis(QString m) {
    return m.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'"', QStringLiteral("&quot;"));
}

// The job as it stands now: the clock moves a started job on, and its changes land once.
void ilerlet(DepoDurumu &d, Is &is) {
    // Drafts, paused, cancelled and finished jobs do not move with the clock, so calling this
    // before every look at a job is harmless.
    if (is.durum != u"kuyrukta" && is.durum != u"calisiyor")
        return;
    // "gecen" holds the time from before a pause. A job paused after 5000 ms and resumed 4000 ms
    // ago stands at 9000 ms and is running.
    const qint64 gecen = is.gecen + demoSimdiMs() - is.baslangic;
    if (gecen < kKuyrukMs) {
        is.durum = QStringLiteral("kuyrukta");
        return;
    }
    if (gecen < kToplamMs) {
        is.durum = QStringLiteral("calisiyor");
        return;
    }
    is.durum = QStringLiteral("tamamlandi");
    if (is.uygulandi)
        return;
    is.uygulandi = true;
    // Stock changes need one warehouse to land in: the chosen one if it exists, else the first.
    // With no warehouses it is 0 and stock cells are skipped below, while other fields are still
    // written.
    const qint64 depo = is.depoId > 0 && d.depo(is.depoId)
                            ? is.depoId
                            : (d.depolar.empty() ? 0 : dTam(d.depolar[0].value("id", Json())));
    for (Satir &s : is.satirlar) {
        // Unchanged, conflicting and faulty rows keep their status and touch no card.
        if (s.durum != u"guncelle" && s.durum != u"yeni")
            continue;
        Json *kart = s.kartId > 0 ? d.kart(s.kartId) : nullptr;
        if (!kart) {
            // A new card starts with complete default fields, since the file may carry only a few
            // columns; the row's values are then written over them by the same loop that updates
            // existing cards.
            Json yeni{{"id", d.sonKartId + 1},
                      {"ad", ""},
                      {"kod", ""},
                      {"barkod", ""},
                      {"birim", "Adet"},
                      {"mevcut_miktar", 0},
                      {"durum", 1},
                      {"gorsel", ""},
                      {"kategori", ""},
                      {"marka", ""},
                      {"stok_tipi", "satis_stok"},
                      {"aciklama", ""},
                      {"birim_maliyet", 0},
                      {"kdv_orani", 20},
                      {"para_birimi", "TRY"},
                      {"min_stok", 0},
                      {"lokasyon_id", 0},
                      {"depolar", Json::array()}};
            d.kartEkle(yeni);
            s.kartId = dTam(yeni["id"]);
            // Looked up again so that the values below go into the catalogue's own card and not
            // into the local object.
            kart = d.kart(s.kartId);
        }
        for (auto it = s.degerler.cbegin(); it != s.degerler.cend(); ++it) {
            const Sutun *su = sutun(it.key());
            // An empty cell means "leave as it is", so an import cannot clear a field. The id only
            // identifies the card and is never written.
            if (!su || it.key() == u"id" || it.value().isEmpty())
                continue;
            if (it.key() == u"mevcut_miktar") {
                // The file gives the card's total stock, but balances are kept per warehouse, so
                // only the difference is booked. With a total of 12, 5 of them here, and 20 in the
                // file, the difference is 8 and this warehouse goes to 13. The total is read now,
                // not at upload, so movements made in between are taken into account.
                const double hedef = dSayi(std8(it.value()));
                const double fark = hedef - dSayi(kart->value("mevcut_miktar", Json()));
                if (depo > 0 && fark != 0)
                    d.bakiyeKoy(*kart, depo, DepoDurumu::bakiye(*kart, depo) + fark);
            } else if (su->sayi) {
                (*kart)[su->anahtar] = dSayi(std8(it.value()));
            } else {
                (*kart)[su->anahtar] = std8(it.value());
            }
        }
        // Name, code or barcode may have changed; without this the card searches would still find
        // the card by its old text.
        d.anahtarYenile(d.kartSirasi.value(s.kartId));
        // The row leaves the pending statuses, so uygulanacak no longer counts it.
        s.durum = QStringLiteral("uygulandi");
    }
}

// The share of the running phase only: the queue gives a negative value that is clamped to 0. At
// 9000 ms it is (9000 - 3000) * 100 / 12000 = 50. A paused job uses its stored time alone, so its
// bar stands still.
double yuzde(const Is &is) {
    if (is.durum == u"tamamlandi")
        return 100;
    if (is.durum == u"taslak")
        return 0;
    qint64 gecen = is.gecen;
    if (is.durum == u"kuyrukta" || is.durum == u"calisiyor")
        gecen += demoSimdiMs() - is.baslangic;
    return std::clamp(double(gecen - kKuyrukMs) * 100.0 / double(kToplamMs - kKuyrukMs), 0.0, 100.0);
}

// Rows that would change or open a card. "baslat" refuses a job where this is 0, and the progress
// text uses it as its total.
qint64 uygulanacak(const Is &is) {
    return std::count_if(is.satirlar.begin(), is.satirlar.end(),
                         [](const Satir &s) { return s.durum == u"guncelle" || s.durum == u"yeni"; });
}

// Applied rows no longer count as pending, so once the job has run the number of all its rows is
// given instead.
Json ozetJson(const Is &is) {
    return {{"id", is.id},
            {"dosya_adi", std8(is.dosyaAdi)},
            {"durum", std8(is.durum)},
            {"urun_sayisi", is.uygulandi ? qint64(is.satirlar.size()) : uygulanacak(is)},
            {"son_mesaj", std8(is.durum == u"tamamlandi" ? QStringLiteral("Tamamlandı") : QString())}};
}

Json isJson(const Is &is) {
    Json sayac{{"guncelle", 0}, {"yeni", 0}, {"degismedi", 0}, {"cakisma", 0}, {"hata", 0}};
    Json satirlar = Json::array();
    for (const Satir &s : is.satirlar) {
        const std::string k = std8(s.durum);
        // Only the five preview statuses are counted. "uygulandi" has no counter, so applied rows
        // show their state in the row list alone.
        if (sayac.contains(k))
            sayac[k] = sayac[k].get<qint64>() + 1;
        Json degisimler = Json::array();
        for (const QString &m : s.degisimler)
            degisimler.push_back(std8(m));
        satirlar.push_back({{"sira", s.sira},
                            {"ad", std8(s.ad)},
                            {"durum", std8(s.durum)},
                            {"mesaj", std8(s.mesaj)},
                            {"degisimler", degisimler}});
    }
    Json uyarilar = Json::array();
    for (const QString &u : is.uyarilar)
        uyarilar.push_back(std8(u));
    Json j = ozetJson(is);
    j["ozet"] = {{"kip", std8(is.kip)}, {"sayac", sayac}, {"uyarilar", uyarilar}};
    // Read once so that the percentage and the row text agree. At 50 percent of 7 rows the text
    // says 3, rounded down. Rows are really applied together at the end, so this number is an
    // estimate from the clock.
    const double y = yuzde(is);
    QString mesaj;
    if (is.durum == u"kuyrukta")
        mesaj = QStringLiteral("Sırada bekliyor");
    else if (is.durum == u"calisiyor")
        mesaj = QStringLiteral("%1 / %2 satır")
                    .arg(qint64(std::floor(y / 100.0 * double(uygulanacak(is)))))
                    .arg(uygulanacak(is));
    else if (is.durum == u"tamamlandi")
        mesaj = QStringLiteral("Tamamlandı");
    return {{"is", j}, {"ilerleme", {{"yuzde", y}, {"mesaj", std8(mesaj)}}}, {"satirlar", satirlar}};
}

// Reads an uploaded CSV into a draft job: each row matched by card id, stock code, then barcode.
DemoYanit yukle(DepoDurumu &d, AktarimDurumu &a, const DemoIstek &istek) {
    const std::optional<QList<DemoParca>> parcalar = cokParca(istek);
    // Points into the parsed parts, which must therefore stay alive to the end of the function. A
    // "dosya" field without a file name is not an upload and is passed over; with several files
    // the last one is taken.
    const DemoParca *dosya = nullptr;
    if (parcalar)
        for (const DemoParca &p : *parcalar)
            if (p.ad == u"dosya" && p.dosyaAdi)
                dosya = &p;
    if (!dosya)
        return zarfHata(422, QStringLiteral("Dosya gelmedi."));
    if (dosya->veri.size() > 30 * 1024 * 1024)
        return zarfHata(413, QStringLiteral("Dosya 30 MB sınırını aşıyor."));
    QString metin = QString::fromUtf8(dosya->veri);
    // The export starts with this mark. Left in, it would stick to the first heading, and "id"
    // would not be recognised.
    if (metin.startsWith(QChar(0xFEFF)))
        metin.remove(0, 1);
    // Lines are split at the line feed and a carriage return is then cut off, so files with either
    // line ending are read. Trailing blank lines are removed, so a file of nothing but blanks
    // counts as empty.
    QStringList satirlar = metin.split(u'\n');
    for (QString &s : satirlar)
        if (s.endsWith(u'\r'))
            s.chop(1);
    while (!satirlar.isEmpty() && satirlar.last().trimmed().isEmpty())
        satirlar.removeLast();
    if (satirlar.isEmpty())
        return zarfHata(
            422, QStringLiteral("Dosya boş ya da okunamadı. Dışa aktarımdan alınan CSV dosyasını yükleyin."));
    // The heading line is taken off the list here; what remains is data.
    const QStringList basliklar = csvSatiri(satirlar.takeFirst());
    QStringList anahtarlar;
    for (const QString &b : basliklar) {
        // A heading may be the key the export writes or the label shown on screen: "Stok Kodu"
        // becomes "kod". Anything else stays as written, so that the warning below can name it.
        QString k = b.trimmed();
        for (const Sutun &s : kSutunlar)
            if (k == QString::fromUtf8(s.ad))
                k = QLatin1String(s.anahtar);
        anahtarlar << k;
    }
    // Without one of these three columns no row could be matched to a card, and every named row
    // would open a new one.
    if (!anahtarlar.contains(QStringLiteral("id")) && !anahtarlar.contains(QStringLiteral("kod")) &&
        !anahtarlar.contains(QStringLiteral("barkod")))
        return zarfHata(422, QStringLiteral("Dosyada Kart Id, Stok Kodu ya da Barkod sütunu yok."));
    Is is;
    is.id = ++a.sonId;
    is.kullanici = istek.kullaniciId.value_or(0);
    is.dosyaAdi = *dosya->dosyaAdi;
    // A file with card ids is "fark", one without is "mutlak". The rows are handled alike in both;
    // the difference is that "baslat" asks for "mutlak_onay" with the second.
    is.kip = anahtarlar.contains(QStringLiteral("id")) ? QStringLiteral("fark") : QStringLiteral("mutlak");
    for (const QString &k : anahtarlar)
        if (!sutun(k))
            is.uyarilar << QStringLiteral("Bilinmeyen sütun yok sayıldı: %1").arg(k);
    // The heading is row 1, so the first data row gets 2. Blank lines are skipped but counted,
    // which keeps the reported numbers in step with the file.
    qint64 sira = 1;
    for (const QString &satir : satirlar) {
        ++sira;
        if (satir.trimmed().isEmpty())
            continue;
        const QStringList hucreler = csvSatiri(satir);
        Satir s;
        s.sira = sira;
        // Rows may be shorter or longer than the heading: missing cells are left out and surplus
        // ones ignored. If a column appears twice, the later cell replaces the earlier.
        for (int i = 0; i < anahtarlar.size() && i < hucreler.size(); ++i)
            if (sutun(anahtarlar[i]))
                s.degerler.insert(anahtarlar[i], hucreler[i].trimmed());
        const Json *kart = nullptr;
        // The id is the strongest match. If it is missing, unreadable or unknown, code and then
        // barcode are tried.
        if (const qint64 id = s.degerler.value(QStringLiteral("id")).toLongLong(); id > 0)
            kart = d.kart(id);
        for (const char *alan : {"kod", "barkod"}) {
            const QString deger = s.degerler.value(QLatin1String(alan));
            // An empty value must not be searched, as it would match the first card that has no
            // code or barcode itself.
            if (kart || deger.isEmpty())
                continue;
            for (const Json &k : d.kartlar)
                if (dMetin(k.value(alan, Json())) == deger) {
                    kart = &k;
                    break;
                }
        }
        s.ad = kart ? dMetin(kart->value("ad", Json())) : s.degerler.value(QStringLiteral("ad"));
        if (!kart) {
            // A new card needs at least a name; without one the row is kept as an error so that it
            // shows in the preview and the report.
            if (s.degerler.value(QStringLiteral("ad")).isEmpty()) {
                s.durum = QStringLiteral("hata");
                s.mesaj = QStringLiteral("Kart bulunamadı ve ad yok.");
            } else {
                s.durum = QStringLiteral("yeni");
                s.mesaj = QStringLiteral("Yeni kart açılacak.");
            }
            is.satirlar.append(s);
            continue;
        }
        s.kartId = dTam(kart->value("id", Json()));
        // A matched row may carry the code of another card. If id 5 comes with a code that card 9
        // holds, writing it would give two cards the same code, so the whole row is set aside, its
        // other changes included.
        const QString kod = s.degerler.value(QStringLiteral("kod"));
        bool cakisma = false;
        if (!kod.isEmpty())
            for (const Json &k : d.kartlar)
                if (dMetin(k.value("kod", Json())) == kod && dTam(k.value("id", Json())) != s.kartId)
                    cakisma = true;
        if (cakisma) {
            s.durum = QStringLiteral("cakisma");
            s.mesaj = QStringLiteral("Stok kodu başka bir kartta: %1").arg(kod);
            is.satirlar.append(s);
            continue;
        }
        for (auto it = s.degerler.cbegin(); it != s.degerler.cend(); ++it) {
            const Sutun *su = sutun(it.key());
            // The same cells are passed over as in ilerlet, so the preview lists what the run will
            // write.
            if (!su || it.key() == u"id" || it.value().isEmpty())
                continue;
            const QString once = hucre(*kart, *su);
            // Numbers are compared by value within a tiny tolerance, so "10" and "10.00" are no
            // change; text must be equal to the letter.
            const bool ayni =
                su->sayi ? std::abs(dSayi(std8(once)) - dSayi(std8(it.value()))) < 1e-9 : once == it.value();
            if (!ayni)
                s.degisimler
                    << QStringLiteral("%1: %2 → %3").arg(QString::fromUtf8(su->ad), once, it.value());
        }
        // The status follows from the list of differences, so a row that matches its card exactly
        // is not written again.
        s.durum = s.degisimler.isEmpty() ? QStringLiteral("degismedi") : QStringLiteral("guncelle");
        is.satirlar.append(s);
    }
    a.isler.prepend(is);
    return zarfBasari({{"is_id", is.id}}, QStringLiteral("Dosya okundu, önizleme hazır."));
}

// The pointer leads into the list and holds only until a job is added or removed, so handlers look
// it up for each request.
Is *isBul(AktarimDurumu &a, qint64 id) {
    for (Is &is : a.isler)
        if (is.id == id)
            return &is;
    return nullptr;
}

} // namespace

void aktarimKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    DepoDurumu *dp = &d;
    auto a = std::make_shared<AktarimDurumu>();

    sunucu.yol("GET", QStringLiteral("/urun-aktarim/secim"), [dp](const DemoIstek &) {
        Json katalog = Json::array();
        for (const Sutun &s : kSutunlar)
            katalog.push_back({{"anahtar", s.anahtar}, {"ad", s.ad}, {"grup", s.grup}});
        Json depolar = Json::array();
        for (const Json &depo : dp->depolar)
            depolar.push_back({{"id", depo.value("id", Json())}, {"ad", depo.value("ad", Json(""))}});
        // In this JSON library a braced list of pairs whose first parts are strings becomes an
        // object, so groups, stock types and orders are sent as key and label maps. The default
        // columns are plain strings and become an array.
        return zarfBasari({{"varsayilan", {"id", "kod", "barkod", "ad", "mevcut_miktar", "birim_maliyet"}},
                           {"gruplar",
                            {{"kimlik", "Kimlik"},
                             {"temel", "Temel bilgiler"},
                             {"stok", "Stok"},
                             {"fiyat", "Fiyat ve vergi"},
                             {"kargo", "Kargo"}}},
                           {"katalog", katalog},
                           {"stok_tipleri",
                            {{"satis_stok", "Mamul / Satış Stoğu"},
                             {"hammadde", "Hammadde"},
                             {"yari_mamul", "Yarı Mamul"},
                             {"sarf", "Sarf Malzeme"},
                             {"demirbase", "Demirbaş"},
                             {"depo_lojistik", "Depo / Lojistik"}}},
                           {"depolar", depolar},
                           {"siralar",
                            {{"id_asc", "Kart Id (artan)"},
                             {"id_desc", "Kart Id (azalan)"},
                             {"ad_asc", "Ada göre"},
                             {"stok_desc", "Stoğu çok olan önce"}}}});
    });
    sunucu.yol("GET", QStringLiteral("/urun-aktarim/onizle"), [dp](const DemoIstek &istek) {
        const QList<const Sutun *> sutunlar = secilenSutunlar(istek);
        if (sutunlar.isEmpty())
            return zarfHata(422, QStringLiteral("En az bir sütun seçin."));
        // The same selection as the download, so the preview shows the rows the file will begin
        // with.
        const std::vector<const Json *> kartlar = secilenler(*dp, istek);
        Json kolonlar = Json::array();
        for (const Sutun *s : sutunlar)
            kolonlar.push_back({{"a", s->anahtar}, {"e", s->ad}});
        Json satirlar = Json::array();
        // Only 20 rows are sent, but "aktarilacak" gives the size of the whole selection and
        // "toplam" that of the catalogue.
        for (size_t i = 0; i < kartlar.size() && i < 20; ++i) {
            Json satir = Json::array();
            for (const Sutun *s : sutunlar)
                satir.push_back(std8(hucre(*kartlar[i], *s)));
            satirlar.push_back(satir);
        }
        Json uyarilar = Json::array();
        // The preview still works for this format and only warns; the download refuses it.
        if (istek.sorguDegeri(QStringLiteral("bicim")) == u"xlsx")
            uyarilar.push_back("Bu sunucu Excel dosyası üretmez; indirmek için CSV ya da XML seçin.");
        return zarfBasari({{"aktarilacak", qint64(kartlar.size())},
                           {"toplam", qint64(dp->kartlar.size())},
                           {"uyarilar", uyarilar},
                           {"kolonlar", kolonlar},
                           {"satirlar", satirlar}});
    });
    sunucu.yol("GET", QStringLiteral("/urun-aktarim/indir"), [dp](const DemoIstek &istek) {
        const QList<const Sutun *> sutunlar = secilenSutunlar(istek);
        if (sutunlar.isEmpty())
            return zarfHata(422, QStringLiteral("En az bir sütun seçin."));
        const QString bicim = istek.sorguDegeri(QStringLiteral("bicim"));
        const std::vector<const Json *> kartlar = secilenler(*dp, istek);
        if (bicim == u"csv") {
            QStringList satirlar;
            QStringList baslik;
            // Keys, not labels, form the heading, which yukle recognises directly.
            for (const Sutun *s : sutunlar)
                baslik << QLatin1String(s->anahtar);
            satirlar << baslik.join(u';');
            for (const Json *k : kartlar) {
                QStringList satir;
                for (const Sutun *s : sutunlar)
                    satir << csvHucre(hucre(*k, *s));
                satirlar << satir.join(u';');
            }
            // The leading mark lets spreadsheet programs read the Turkish letters as UTF-8; yukle
            // takes it off again, as it does the carriage returns.
            return DemoYanit::ham(QByteArrayLiteral("\xEF\xBB\xBF") +
                                      satirlar.join(QStringLiteral("\r\n")).toUtf8() + "\r\n",
                                  QByteArrayLiteral("text/csv; charset=utf-8"));
        }
        if (bicim == u"xml") {
            QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<urunler>\n");
            for (const Json *k : kartlar) {
                x += QStringLiteral("  <urun>\n");
                // Both values go into one arg call, which fills the places in a single pass; a
                // product name containing "%1" is therefore not taken for a placeholder. Element
                // names come from the fixed table and need no escaping.
                for (const Sutun *s : sutunlar)
                    x += QStringLiteral("    <%1>%2</%1>\n")
                             .arg(QLatin1String(s->anahtar), xmlKacis(hucre(*k, *s)));
                x += QStringLiteral("  </urun>\n");
            }
            x += QStringLiteral("</urunler>\n");
            return DemoYanit::ham(x.toUtf8(), QByteArrayLiteral("application/xml; charset=utf-8"));
        }
        return zarfHata(422, QStringLiteral("Bu sunucu Excel dosyası üretmez; CSV ya da XML seçin."));
    });
    sunucu.yol("GET", QStringLiteral("/urun-aktarim/isler"), [dp, a](const DemoIstek &istek) {
        Json isler = Json::array();
        // Stays an empty object when no job is under way. The list is newest first, so the newest
        // queued, running or paused job is taken.
        Json aktif = Json::object();
        for (Is &is : a->isler) {
            // Listing the jobs also moves them on: a job whose time is up changes the cards during
            // this read.
            ilerlet(*dp, is);
            isler.push_back(ozetJson(is));
            if (aktif.empty() &&
                (is.durum == u"kuyrukta" || is.durum == u"calisiyor" || is.durum == u"duraklatildi"))
                aktif = ozetJson(is);
        }
        Json depolar = Json::array();
        for (const Json &depo : dp->depolar)
            depolar.push_back({{"id", depo.value("id", Json())}, {"ad", depo.value("ad", Json(""))}});
        return zarfBasari(
            {{"isler", isler}, {"aktif", aktif}, {"yazabilir", depoYazabilir(istek)}, {"depolar", depolar}});
    });
    sunucu.yol("GET", QStringLiteral("/urun-aktarim/is/:id"), [dp, a](const DemoIstek &istek) {
        Is *is = isBul(*a, istek.parametre(QStringLiteral("id")).toLongLong());
        if (!is)
            return zarfHata(404, QStringLiteral("İçe aktarım bulunamadı."));
        ilerlet(*dp, *is);
        return zarfBasari(isJson(*is));
    });
    sunucu.yol("GET", QStringLiteral("/urun-aktarim/rapor"), [dp, a](const DemoIstek &istek) {
        Is *is = isBul(*a, istek.sorguDegeri(QStringLiteral("is")).toLongLong());
        if (!is)
            return zarfHata(404, QStringLiteral("İçe aktarım bulunamadı."));
        // Brought up to date first, so that a job whose time has run out is reported with its
        // applied rows.
        ilerlet(*dp, *is);
        // Names, messages and changes may hold separators or formula signs and go through
        // csvHucre; row number and status are plain numbers and fixed words and are written as
        // they are.
        QStringList satirlar{QStringLiteral("satir;urun;durum;mesaj;degisimler")};
        for (const Satir &s : is->satirlar)
            satirlar << QStringList{QString::number(s.sira), csvHucre(s.ad), s.durum, csvHucre(s.mesaj),
                                    csvHucre(s.degisimler.join(QStringLiteral(" | ")))}
                            .join(u';');
        return DemoYanit::ham(QByteArrayLiteral("\xEF\xBB\xBF") +
                                  satirlar.join(QStringLiteral("\r\n")).toUtf8() + "\r\n",
                              QByteArrayLiteral("text/csv; charset=utf-8"));
    });
    sunucu.yol("POST", QStringLiteral("/urun-aktarim/yukle"),
               depoYazma(d, QStringLiteral("/urun-aktarim/yukle"),
                         [dp, a](const DemoIstek &istek) { return yukle(*dp, *a, istek); }));
    sunucu.yol("POST", QStringLiteral("/urun-aktarim/baslat"),
               depoYazma(d, QStringLiteral("/urun-aktarim/baslat"), [dp, a](const DemoIstek &istek) {
                   Is *is = isBul(*a, dTam(istek.alan("is_id")));
                   if (!is)
                       return zarfHata(404, QStringLiteral("İçe aktarım bulunamadı."));
                   ilerlet(*dp, *is);
                   if (is->durum != u"taslak")
                       return zarfHata(409, QStringLiteral("Bu içe aktarım zaten başlatıldı."));
                   // The checks go from what cannot be helped to what the user can confirm, so
                   // consent is asked only for a job that could run.
                   if (uygulanacak(*is) == 0)
                       return zarfHata(422, QStringLiteral("Uygulanacak satır yok."));
                   // Counted separately because new cards need their own consent, "yeni_onay",
                   // beyond the one for a file without ids. A file without ids that also opens
                   // cards needs both.
                   const qint64 yeni = std::count_if(is->satirlar.begin(), is->satirlar.end(),
                                                     [](const Satir &s) { return s.durum == u"yeni"; });
                   if (is->kip == u"mutlak" && dTam(istek.alan("mutlak_onay")) != 1)
                       return zarfHata(422, QStringLiteral("Dosya bir indirmeye bağlı değil; onay gerekir."));
                   if (yeni > 0 && dTam(istek.alan("yeni_onay")) != 1)
                       return zarfHata(422, QStringLiteral("Yeni kart açılması için onay gerekir."));
                   // The warehouse and the clock are set together with the state; from here on
                   // ilerlet moves the job at each read.
                   is->depoId = dTam(istek.alan("depo_id"));
                   is->durum = QStringLiteral("kuyrukta");
                   is->baslangic = demoSimdiMs();
                   is->gecen = 0;
                   return zarfBasari(nullptr, QStringLiteral("İçe aktarım sıraya alındı."));
               }));
    sunucu.yol("POST", QStringLiteral("/urun-aktarim/eylem"),
               depoYazma(d, QStringLiteral("/urun-aktarim/eylem"), [dp, a](const DemoIstek &istek) {
                   const qint64 id = dTam(istek.alan("is_id"));
                   Is *is = isBul(*a, id);
                   if (!is)
                       return zarfHata(404, QStringLiteral("İçe aktarım bulunamadı."));
                   // The action is judged by the state as of now: a pause sent after the 15 s are
                   // over finds the job completed and is refused with 409.
                   ilerlet(*dp, *is);
                   const QString eylem = dMetin(istek.alan("eylem"));
                   // A copy, since the job itself may be removed or changed below.
                   const QString durum = is->durum;
                   const qint64 simdi = demoSimdiMs();
                   if (eylem == u"sil" && durum == u"taslak") {
                       // Only a draft can be deleted. The pointer to the job is no longer valid
                       // after the removal, so the handler answers at once without using it.
                       a->isler.removeIf([id](const Is &x) { return x.id == id; });
                       return zarfBasari(nullptr, QStringLiteral("İçe aktarım silindi."));
                   }
                   if (eylem == u"duraklat" && (durum == u"kuyrukta" || durum == u"calisiyor")) {
                       // The time run so far is saved before the state changes, since a paused job
                       // no longer counts from "baslangic".
                       is->gecen += simdi - is->baslangic;
                       is->durum = QStringLiteral("duraklatildi");
                       return zarfBasari(nullptr, QStringLiteral("Duraklatıldı."));
                   }
                   if (eylem == u"devam" && durum == u"duraklatildi") {
                       // Counting starts anew from now on top of the saved time, so the pause
                       // itself does not count. A job paused while still queued is set back to
                       // "kuyrukta" by the next ilerlet.
                       is->baslangic = simdi;
                       is->durum = QStringLiteral("calisiyor");
                       return zarfBasari(nullptr, QStringLiteral("Devam ediyor."));
                   }
                   if (eylem == u"iptal" &&
                       (durum == u"kuyrukta" || durum == u"calisiyor" || durum == u"duraklatildi")) {
                       // Card changes land only on completion, so a job cancelled before that
                       // leaves the cards as they were, and ilerlet does not move it again.
                       is->durum = QStringLiteral("iptal");
                       return zarfBasari(nullptr, QStringLiteral("İptal edildi."));
                   }
                   if (eylem == u"hatalilar" && (durum == u"tamamlandi" || durum == u"duraklatildi"))
                       return zarfBasari(nullptr, QStringLiteral("Yeniden denenecek hatalı satır yok."));
                   return zarfHata(409,
                                   QStringLiteral("Bu işlem içe aktarımın şimdiki durumunda yapılamaz."));
               }));
}

} // namespace tarvix::demo::depo
