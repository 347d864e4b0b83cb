// The web store's catalogue ("/eticaret/katalog…"): the reference category tree (Zelpa, about
// 3,000 nodes with a few retired ones), each installed channel's own tree that "kanal-ara"
// searches, the store's categories (about 400 five levels deep, or "--eticaret-kategori N") with
// their bindings and each channel's state, and about 150 brands whose logos this stand-in serves
// itself. Made from a fixed seed on the first request. Reads need "ecommerce.view", writes
// "ecommerce.edit"; every write with "X-Istek-Kimligi" is carried out once per id. An old server
// without the "zelpa" block ("--eticaret-katalog-eski" or POST "/_demo/eticaret"
// {"katalog_eski": true}) refuses category writes; {"katalog_uyari": "…"} answers as an
// incomplete site answer.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/eticaret/eticaret_ic.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>

namespace tarvix::demo::eticaret::katalog {

namespace {

// One node of the reference tree. ust is 0 at the top level. yol is the whole path joined by " >
// ", and katlanmis is that path folded once at creation, so a search folds its query and not
// thousands of paths. zelpaUret fills the struct by position, so a change in the order of the
// fields must be made there too.
struct Dugum {
    qint64 id = 0;
    qint64 ust = 0;
    QString ad, yol, katlanmis;
    bool yaprak = false;
    bool emekli = false;
};

// A category on a channel's side. The id is text because it is compared and sent as text. yol is
// joined by " / ", unlike the " > " of the reference paths.
struct KanalKat {
    QString id, ad, yol;
};

// A category of the store. ust 0 means no parent and zelpa 0 means unbound; both hold ids, not
// positions, so they survive erasing other rows. Whether a category is a group is not stored: it
// follows from other rows naming it as ust, and cocukSayisi or katalogYaniti work it out anew.
struct Kategori {
    qint64 id = 0, ust = 0, sira = 0;
    QString baslik, seo;
    bool durum = true;
    qint64 zelpa = 0;
    // Number of products. Above zero, it makes kanalEz ask for a confirmation before a channel
    // category changes.
    int urun = 0;
    bool hazirlanmadi = false; // its channels are not prepared yet: an empty "kanallar"
    // The user's own choices, keyed by channel code. An entry here wins over the counterpart of
    // the bound reference leaf, and erasing it brings that counterpart back.
    std::map<QString, KanalKat> ozel;
};

// A brand. logo is either empty, the words "var" or "yok", or a path relative to the site;
// katalogYaniti turns the two words into addresses on this server.
struct Marka {
    qint64 id = 0;
    QString baslik, seo, logo;
    bool durum = true, anasayfa = false;
    int sira = 0;
};

// kod is the key of karsilik, kanalAgaci and Kategori::ozel, and of "kanallar" in the answer.
// idAnahtari and isimAnahtari are the field names under which a category row carries this
// channel's id and name. taban is added to a running number to form the channel's category ids.
struct Kanal {
    const char *kod, *ad, *kisa;
    bool kurulu;
    const char *idAnahtari, *isimAnahtari;
    int taban;
};

// The order matters: zelpaUret numbers the installed channels in this order, and that number
// decides which leaves have no counterpart. An installed channel inserted higher up would move
// those gaps for the ones below it.
const Kanal kKanallar[] = {{"TY", "Trendyol", "TY", true, "ty_kat", "ty_kat_adi", 400000},
                           {"HB", "Hepsiburada", "HB", true, "hb_kat_id", "hb_kat_isim", 60000000},
                           {"n11", "n11", "n11", true, "n11_kat_id", "n11_kat_isim", 1000000},
                           {"PTT", "PTT AVM", "PTT", true, "pttavm_kat_id", "pttavm_kat_isim", 7000},
                           {"TR", "Trendruum", "TR", false, "trendruum_kat_id", "trendruum_kat_isim", 0},
                           {"PZ", "Pazarama", "PZ", true, "pazarama_kat_id", "pazarama_kat_isim", 90000}};

// State shared by the routes that kaydet registers. hedef and markaHedefi count only until uret
// has run; eski and uyari are read on each request and can be switched while the server runs.
struct Durumu {
    bool hazir = false;
    int hedef = 0;
    int markaHedefi = 0;
    bool eski = false;
    QString uyari;
    std::vector<Dugum> zelpa;
    // Position of a node in zelpa by its id. It stays valid because zelpa is filled once and then
    // neither reordered nor shortened.
    QHash<qint64, size_t> zelpaSira;
    // Per channel: the counterpart of each Zelpa leaf and the channel's leaves in order.
    std::map<QString, QHash<qint64, KanalKat>> karsilik;
    // An installed channel has an entry here and an uninstalled one has none; "kanal-ara" tells
    // them apart by that.
    std::map<QString, std::vector<KanalKat>> kanalAgaci;
    std::vector<Kategori> kategoriler;
    std::vector<Marka> markalar;
    // The last ids given out. They only grow, so the id of a deleted category or brand is not
    // given to a new one.
    qint64 sonKategori = 0, sonMarka = 0;
};

using DurumuP = std::shared_ptr<Durumu>;

// One rule for the writes that go through yazma, category and brand alike; they differ in the kind
// name passed beside it.
const TekrarKurali kKatalogIstekleri{.belge = QStringLiteral("eticaret/katalog_istekler"),
                                     .alan = "",
                                     .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                     .cakismaMesaji =
                                         QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                                     .govdeyleKarsilastir = true,
                                     .tekrarIsaretle = true};

// The array sizes are fixed and zelpaUret loops over whole arrays. A branch with fewer than five
// groups, or a group with fewer than six entries, would leave null names behind and so create
// nodes with empty titles.
struct Ust {
    const char *ad;
    struct Orta {
        const char *ad;
        const char *yapraklar[6];
    } ortalar[5];
};

// The reference tree's upper three levels; its leaves add a qualifier to the third.
const Ust kAgac[] = {
    {"Ev & Yaşam",
     {{"Aydınlatma", {"Avize", "Lambader", "Aplik", "Masa Lambası", "Spot", "LED Şerit"}},
      {"Mutfak", {"Tencere", "Tava", "Bıçak", "Saklama Kabı", "Çaydanlık", "Kahve Makinesi"}},
      {"Banyo", {"Havlu", "Bornoz", "Sabunluk", "Duş Başlığı", "Banyo Paspası", "Diş Fırçalığı"}},
      {"Ev Tekstili", {"Nevresim", "Yastık", "Battaniye", "Perde", "Halı", "Masa Örtüsü"}},
      {"Dekorasyon", {"Vazo", "Çerçeve", "Mum", "Tablo", "Duvar Saati", "Ayna"}}}},
    {"Elektronik",
     {{"Bilgisayar", {"Dizüstü Bilgisayar", "Klavye", "Mouse", "Monitör", "Yazıcı", "3D Yazıcı"}},
      {"Telefon",
       {"Akıllı Telefon", "Telefon Kılıfı", "Şarj Cihazı", "Powerbank", "Ekran Koruyucu", "Kulaklık"}},
      {"TV & Ses", {"Televizyon", "Hoparlör", "Soundbar", "Projeksiyon", "Uydu Alıcısı", "Kumanda"}},
      {"Küçük Ev Aletleri", {"Blender", "Tost Makinesi", "Ütü", "Süpürge", "Saç Kurutma Makinesi", "Kettle"}},
      {"Foto & Kamera",
       {"Fotoğraf Makinesi", "Objektif", "Tripod", "Hafıza Kartı", "Aksiyon Kamerası", "Dürbün"}}}},
    {"Moda",
     {{"Kadın Giyim", {"Elbise", "Bluz", "Etek", "Pantolon", "Ceket", "Hırka"}},
      {"Erkek Giyim", {"Gömlek", "Tişört", "Kot Pantolon", "Mont", "Kazak", "Takım Elbise"}},
      {"Ayakkabı", {"Spor Ayakkabı", "Bot", "Sandalet", "Terlik", "Topuklu Ayakkabı", "Loafer"}},
      {"Çanta", {"Sırt Çantası", "El Çantası", "Cüzdan", "Valiz", "Bel Çantası", "Laptop Çantası"}},
      {"Aksesuar", {"Saat", "Güneş Gözlüğü", "Kemer", "Şapka", "Atkı", "Takı"}}}},
    {"Anne & Bebek",
     {{"Bebek Bakım",
       {"Bebek Bezi", "Islak Mendil", "Biberon", "Emzik", "Bebek Şampuanı", "Alt Açma Minderi"}},
      {"Bebek Odası", {"Beşik", "Bebek Yatağı", "Dolap", "Oyun Halısı", "Gece Lambası", "Şifonyer"}},
      {"Oyuncak", {"Peluş Oyuncak", "Yapboz", "Yapı Blokları", "Oyuncak Araba", "Bebek", "Eğitici Oyuncak"}},
      {"Bebek Giyim", {"Body", "Tulum", "Zıbın", "Patik", "Bere", "Önlük"}},
      {"Araç Gereç",
       {"Bebek Arabası", "Oto Koltuğu", "Mama Sandalyesi", "Kanguru", "Yürüteç", "Ana Kucağı"}}}},
    {"Spor & Outdoor",
     {{"Fitness", {"Dambıl", "Koşu Bandı", "Yoga Matı", "Direnç Bandı", "Kondisyon Bisikleti", "Atlama İpi"}},
      {"Kamp", {"Çadır", "Uyku Tulumu", "Kamp Sandalyesi", "Fener", "Termos", "Kamp Ocağı"}},
      {"Bisiklet", {"Dağ Bisikleti", "Kask", "Bisiklet Lambası", "Zil", "Bisiklet Kilidi", "Pompa"}},
      {"Su Sporları", {"Mayo", "Deniz Gözlüğü", "Şnorkel", "Can Yeleği", "Sörf Tahtası", "Palet"}},
      {"Takım Sporları",
       {"Futbol Topu", "Basketbol Topu", "Voleybol Topu", "Forma", "Kaleci Eldiveni", "Tekmelik"}}}},
    {"Kozmetik",
     {{"Makyaj", {"Ruj", "Maskara", "Fondöten", "Far Paleti", "Allık", "Oje"}},
      {"Cilt Bakım", {"Nemlendirici", "Güneş Kremi", "Serum", "Yüz Temizleyici", "Maske", "Tonik"}},
      {"Saç Bakım", {"Şampuan", "Saç Kremi", "Saç Boyası", "Saç Maşası", "Saç Düzleştirici", "Tarak"}},
      {"Parfüm", {"Kadın Parfüm", "Erkek Parfüm", "Deodorant", "Vücut Spreyi", "Kolonya", "Oda Kokusu"}},
      {"Kişisel Bakım",
       {"Tıraş Makinesi", "Diş Macunu", "Epilatör", "Tırnak Makası", "El Kremi", "Duş Jeli"}}}},
    {"Yapı Market",
     {{"Elektrikli El Aletleri",
       {"Matkap", "Şarjlı Vidalama", "Taşlama", "Dekupaj Testere", "Zımpara Makinesi", "Kaynak Makinesi"}},
      {"El Aletleri", {"Tornavida", "Pense", "Çekiç", "Anahtar Takımı", "Metre", "Su Terazisi"}},
      {"Bahçe", {"Çim Biçme Makinesi", "Hortum", "Saksı", "Tohum", "Bahçe Makası", "Sulama Tabancası"}},
      {"Boya", {"İç Cephe Boyası", "Dış Cephe Boyası", "Fırça", "Rulo", "Vernik", "Astar"}},
      {"Hırdavat", {"Vida", "Dübel", "Menteşe", "Kilit", "Zincir", "Kelepçe"}}}},
    {"Kitap & Hobi",
     {{"Kitap", {"Roman", "Çocuk Kitabı", "Tarih Kitabı", "Kişisel Gelişim", "Şiir", "Sınav Kitabı"}},
      {"Kırtasiye", {"Defter", "Kalem", "Boya Kalemi", "Dosya", "Ajanda", "Silgi"}},
      {"Müzik", {"Gitar", "Bağlama", "Dijital Piyano", "Davul", "Ukulele", "Mikrofon"}},
      {"Sanat", {"Tuval", "Yağlı Boya", "Akrilik Boya", "Fırça Seti", "Şövale", "Kil"}},
      {"Oyun", {"Kutu Oyunu", "Satranç", "Puzzle", "Oyun Konsolu", "Oyun Kolu", "Tavla"}}}},
    {"Pet Shop",
     {{"Kedi",
       {"Kedi Maması", "Kedi Kumu", "Tırmalama Tahtası", "Kedi Oyuncağı", "Kedi Yatağı", "Kedi Çantası"}},
      {"Köpek",
       {"Köpek Maması", "Tasma", "Köpek Kulübesi", "Köpek Oyuncağı", "Köpek Ödülü", "Köpek Şampuanı"}},
      {"Kuş", {"Kuş Yemi", "Kuş Kafesi", "Kuş Vitamini", "Yemlik", "Suluk", "Kuş Oyuncağı"}},
      {"Akvaryum", {"Akvaryum", "Balık Yemi", "Filtre", "Akvaryum Işığı", "Dekor", "Isıtıcı"}},
      {"Kemirgen", {"Hamster Kafesi", "Kemirgen Yemi", "Talaş", "Çark", "Kemirgen Evi", "Su Şişesi"}}}},
    {"Otomotiv",
     {{"Oto Aksesuar",
       {"Paspas", "Koltuk Kılıfı", "Araç Kokusu", "Telefon Tutucu", "Güneşlik", "Direksiyon Kılıfı"}},
      {"Oto Bakım", {"Motor Yağı", "Cila", "Oto Şampuanı", "Antifriz", "Silecek", "Lastik Parlatıcı"}},
      {"Oto Elektronik",
       {"Araç Kamerası", "Teyp", "Araç Şarj Cihazı", "Park Sensörü", "Navigasyon", "Far Ampulü"}},
      {"Motosiklet",
       {"Motosiklet Kaskı", "Eldiven", "Motosiklet Montu", "Zincir Yağı", "Motosiklet Çantası",
        "Kilit Diski"}},
      {"Lastik & Jant",
       {"Yaz Lastiği", "Kış Lastiği", "Jant", "Jant Kapağı", "Bijon", "Lastik Tamir Kiti"}}}}};

// The first kZelpaNitelik words name the reference leaves; the store's fourth level takes its
// words from the same start, so its titles meet those leaves. Each entry must stay a single word,
// because kategorileriUret gets the qualifier back by cutting the title at its first space.
const char *const kNitelikler[] = {"Modern",  "Klasik", "Mini",   "Profesyonel", "Çocuk",       "Ekonomik",
                                   "Premium", "Set",    "Ahşap",  "Metal",       "Taşınabilir", "Kablosuz",
                                   "Vintage", "Lüks",   "Pratik", "Akıllı"};
// Must not exceed the length of kNitelikler, which zelpaUret indexes up to this value. With 300
// third-level nodes it gives 2,400 leaves, and with the 360 nodes above them a tree of 2,760.
constexpr int kZelpaNitelik = 8; // the reference tree's leaves per third-level node

QString u8(const char *m) {
    return QString::fromUtf8(m);
}

std::string std8(const QString &s) {
    return s.toStdString();
}

// Reads a field as trimmed text whether the client sent text or a number, so 5 and " 5 " both give
// "5". Null, booleans, arrays and objects give an empty text, which callers treat like an absent
// value.
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>());
    return {};
}

qint64 tam(const Json &v) {
    if (v.is_number())
        return qint64(v.get<double>());
    bool ok = false;
    const qint64 n = metin(v).toLongLong(&ok);
    return ok ? n : 0;
}

// Owners and super admins pass without the named right; for others demoYetkili decides. The second
// is_object test is needed because "access" may be present but hold something else, and value()
// throws on a non-object.
bool yetkili(const DemoIstek &i, const char *hak) {
    const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return (e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false))) ||
           demoYetkili(i, hak);
}

DemoYanit yetkiYok(const char *hak) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok (%1).").arg(QLatin1String(hak)),
                    Json{{"data", {{"kod", "yetki_yok"}, {"yetenek", hak}}}});
}

// An address segment: Turkish letters without marks, lower case, words joined by "-".
QString seoMetni(const QString &baslik) {
    // Folding comes first: a letter such as "ş" that was not folded would fail the a–z test below
    // and become a hyphen.
    QString s = katla(baslik);
    QString cikti;
    // Remembers that the last character written was a hyphen, so a run of other characters gives
    // just one: the three characters between the words of "TV & Ses" become a single "-". The test
    // for an empty result keeps a hyphen from coming first. A title with no letter or digit gives
    // an empty address.
    bool tire = false;
    for (const QChar c : s) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            cikti += c;
            tire = false;
        } else if (!tire && !cikti.isEmpty()) {
            cikti += u'-';
            tire = true;
        }
    }
    while (cikti.endsWith(u'-'))
        cikti.chop(1);
    return cikti;
}

// Builds the reference tree parent before child, then the channel trees from it. Ids run on from
// 1001 in that order: "Ev & Yaşam" is 1001, "Aydınlatma" 1002, "Avize" 1003 and its first leaf
// "Modern Avize" 1004. kategorileriUret relies on parents coming first.
void zelpaUret(Durumu &d) {
    qint64 id = 1000;
    int yaprakSira = 0;
    const auto ekle = [&d, &id](qint64 ust, const QString &ad, const QString &yol, bool yaprak, bool emekli) {
        Dugum n{++id, ust, ad, yol, katla(yol), yaprak, emekli};
        // The size before the push is the position the node is about to take, so this line must
        // stay above push_back.
        d.zelpaSira.insert(n.id, d.zelpa.size());
        d.zelpa.push_back(std::move(n));
        return id;
    };
    for (const Ust &u : kAgac) {
        const QString y1 = u8(u.ad);
        const qint64 i1 = ekle(0, y1, y1, false, false);
        for (const Ust::Orta &o : u.ortalar) {
            const QString y2 = y1 + QStringLiteral(" > ") + u8(o.ad);
            const qint64 i2 = ekle(i1, u8(o.ad), y2, false, false);
            for (const char *y : o.yapraklar) {
                const QString y3 = y2 + QStringLiteral(" > ") + u8(y);
                const qint64 i3 = ekle(i2, u8(y), y3, false, false);
                for (int n = 0; n < kZelpaNitelik; ++n) {
                    const QString ad = u8(kNitelikler[n]) + u' ' + u8(y);
                    // Every 53rd leaf is retired, counted over the whole tree. The first one is
                    // "Çocuk Tencere": the six groups before it hold 48 leaves, and it is the
                    // fifth of the seventh. 2,400 leaves give 45 retired ones.
                    ekle(i3, ad, y3 + QStringLiteral(" > ") + ad, true, ++yaprakSira % 53 == 0);
                }
            }
        }
    }
    // Each installed channel's own tree: a counterpart of most live leaves, under its own names.
    int k = 0;
    for (const Kanal &kn : kKanallar) {
        if (!kn.kurulu)
            continue;
        // Counts installed channels only, so the last channel of the table gets 5 and not 6.
        ++k;
        const QString kod = QString::fromLatin1(kn.kod);
        auto &karsilik = d.karsilik[kod];
        auto &agac = d.kanalAgaci[kod];
        int sira = 0;
        for (const Dugum &n : d.zelpa) {
            if (!n.yaprak || n.emekli)
                continue;
            // Counted before the skip below, so a leaf without a counterpart still uses up its
            // number and a live leaf has the same sira on each channel. "Modern Avize" has sira 1
            // and is 400001 on TY and 60000001 on HB.
            ++sira;
            // The channel's number shifts the gaps so that they fall on different leaves: for the
            // first channel at sira 24, 55, 86 and so on, for the second at 17, 48, 79.
            if ((sira + k * 7) % 31 == 0)
                continue; // no counterpart on this channel
            const QStringList parcalar = n.yol.split(QStringLiteral(" > "));
            const QString ad = kod == u"HB" ? n.ad + QStringLiteral(" Modelleri") : n.ad;
            // The last part of the path is replaced by the channel's own name, so on HB "Ev &
            // Yaşam > Aydınlatma > Avize > Modern Avize" ends in "/ Avize / Modern Avize
            // Modelleri".
            KanalKat c{QString::number(kn.taban + sira), ad,
                       parcalar.mid(0, parcalar.size() - 1).join(QStringLiteral(" / ")) +
                           QStringLiteral(" / ") + ad};
            // The copy for the lookup must be taken before c is moved into the ordered list on the
            // next line.
            karsilik.insert(n.id, c);
            agac.push_back(std::move(c));
        }
    }
}

// The words may stand anywhere in the text and in any order, also inside longer words. Without the
// test for an empty list the loop would accept everything, and a blank search would return the
// first fifty leaves.
bool katliEslesir(const QString &katli, const QStringList &kelimeler) {
    if (kelimeler.isEmpty())
        return false;
    for (const QString &k : kelimeler)
        if (!katli.contains(k))
            return false;
    return true;
}

// Null for an unknown id, 0 included. The pointer goes into d.zelpa and stays good because that
// vector does not change once it is built.
const Dugum *dugum(const Durumu &d, qint64 id) {
    const auto it = d.zelpaSira.constFind(id);
    return it == d.zelpaSira.constEnd() ? nullptr : &d.zelpa[*it];
}

// The reference node a store category of the tree's shape binds to: the first leaf under it.
qint64 ilkYaprak(const Durumu &d, qint64 zelpaId) {
    for (const Dugum &n : d.zelpa)
        if (n.ust == zelpaId && n.yaprak && !n.emekli)
            return n.id;
    return 0;
}

// Works in two passes. Drafts first fix the shape and the parents, where a draft's id will be its
// position plus one; the second pass turns them into categories, since whether one is a leaf can
// be told only when the whole list stands. Needs zelpa and kanalAgaci, so zelpaUret must have run.
void kategorileriUret(Durumu &d) {
    const int hedef = d.hedef > 0 ? d.hedef : 400;
    // A fixed seed keeps the product counts the same from one start to the next. Adding a draw
    // before an existing one changes the counts that follow it.
    QRandomGenerator r(20260316);
    struct Taslak {
        qint64 ust;
        QString baslik;
        qint64 zelpa; // the reference node of its place
        int seviye;
    };
    std::vector<Taslak> taslaklar;
    // The root takes position 0 and so id 1, the id that the rest of the code tests for as the
    // root.
    taslaklar.push_back({0, QStringLiteral("Tüm Ürünler"), 0, 0});
    // Levels one to three follow the reference tree; the fourth fills up to the count asked for.
    std::vector<size_t> ucuncu;
    for (const Dugum &n : d.zelpa) {
        if (n.yaprak)
            continue;
        // The level is read from the path: "Ev & Yaşam > Mutfak" holds one separator, so its level
        // is 2.
        const int seviye = int(n.yol.count(QStringLiteral(" > "))) + 1;
        // Top-level nodes of the reference tree hang under the store's root. For deeper ones the
        // parent's draft is already in the list, because the tree is stored parent first, and its
        // position plus one is the parent id.
        qint64 ust = 1;
        if (n.ust != 0)
            for (size_t i = 0; i < taslaklar.size(); ++i)
                if (taslaklar[i].zelpa == n.ust)
                    ust = qint64(i) + 1;
        taslaklar.push_back({ust, n.ad, n.id, seviye});
        if (seviye == 3)
            ucuncu.push_back(taslaklar.size() - 1);
    }
    // With the default of 400 there are 361 drafts so far, so 39 remain. Spread over 300 branches
    // that is one each, raised to the minimum of 3, so 13 branches get three children. A target
    // below 361 leaves nothing to add and the list is cut further down. The qualifiers cap a
    // branch at 16 children, so the list ends at 5,161 however large the target.
    const int kalan = std::max<int>(0, hedef - int(taslaklar.size()));
    // At least three children to a branch that has a fourth level, spread over the tree.
    const int herBirine = ucuncu.empty()
                              ? 0
                              : std::clamp<int>((kalan + int(ucuncu.size()) - 1) / int(ucuncu.size()), 3,
                                                int(std::size(kNitelikler)));
    int eklenen = 0;
    for (size_t i = 0; i < ucuncu.size() && eklenen < kalan; ++i) {
        // Steps of seven scatter the filled branches over the tree. As 7 and 300 share no factor,
        // each branch comes up once before any repeats: first "Avize", then position 7, "Tava".
        const size_t hangi = ucuncu[(i * 7) % ucuncu.size()];
        for (int n = 0; n < herBirine && eklenen < kalan; ++n) {
            // Taken anew on each turn, because the push below may move the vector and leave an
            // older reference dangling.
            const Taslak &t = taslaklar[hangi];
            // The draft keeps the reference node of its third-level parent, not of a leaf; the
            // second pass looks for the matching leaf under that node.
            taslaklar.push_back({qint64(hangi) + 1, u8(kNitelikler[n]) + u' ' + t.baslik, t.zelpa, 4});
            ++eklenen;
        }
    }
    // Cutting from the end cannot orphan a draft, since a parent stands before its children.
    taslaklar.resize(std::min<size_t>(taslaklar.size(), size_t(hedef)));

    // Children per parent id. It is not updated when the last category is moved away further down,
    // so later steps still see the former parent as a group.
    QHash<qint64, int> cocuk;
    for (const Taslak &t : taslaklar)
        ++cocuk[t.ust];
    QHash<qint64, int> siraSayaci;
    int yaprakNo = 0;
    for (size_t i = 0; i < taslaklar.size(); ++i) {
        const Taslak &t = taslaklar[i];
        Kategori k;
        k.id = qint64(i) + 1;
        k.ust = t.ust;
        const int s = ++siraSayaci[t.ust];
        // The fifth sibling gets the order of the fourth: 10, 20, 30, 40, 40, 60. The tenth
        // likewise shares 90 with the ninth.
        k.sira = (s % 5 == 0 ? s - 1 : s) * 10; // some siblings share an order: then by title
        k.baslik = t.baslik;
        k.seo = k.id == 1 ? QString() : seoMetni(t.baslik);
        k.durum = k.id == 1 || k.id % 17 != 0;
        const bool yaprak = !cocuk.contains(k.id) && k.id != 1;
        if (yaprak) {
            ++yaprakNo;
            const Dugum *z = dugum(d, t.zelpa);
            if (t.seviye == 4) {
                // The qualifier names the reference leaf when the tree has it.
                const QString nitelik = t.baslik.section(u' ', 0, 0);
                // "Klasik Avize" finds the reference leaf of that name under "Avize". A retired
                // leaf is passed over, and a qualifier beyond the first eight has no such leaf;
                // both then fall to ilkYaprak below.
                for (const Dugum &n : d.zelpa)
                    if (n.ust == t.zelpa && n.ad.startsWith(nitelik + u' ') && !n.emekli)
                        k.zelpa = n.id;
            }
            if (k.zelpa == 0 && z)
                k.zelpa = ilkYaprak(d, z->id);
            if (yaprakNo % 11 == 0)
                k.zelpa = 0; // unbound
            // Every third leaf has no products, so both paths of the confirmation in kanalEz can
            // be reached. The others get 2 to 59, as the upper bound is exclusive.
            k.urun = yaprakNo % 3 == 0 ? 0 : int(r.bounded(2, 60));
            k.hazirlanmadi = yaprakNo == 9;
        }
        d.kategoriler.push_back(std::move(k));
    }
    // The cases the screens must show: a leaf bound to a retired node, one bound to a group node,
    // one whose parent is missing, and titles in Turkish capitals.
    std::vector<Kategori *> yapraklar;
    // The pointers go into d.kategoriler, so nothing may be added to or removed from that vector
    // while they are in use.
    for (Kategori &k : d.kategoriler)
        if (!cocuk.contains(k.id) && k.id != 1 && k.zelpa > 0)
            yapraklar.push_back(&k);
    // Positions 5 and 7 are used below, hence the test; a very small tree goes without these
    // cases.
    if (yapraklar.size() > 8) {
        for (const Dugum &n : d.zelpa)
            if (n.emekli) {
                yapraklar[5]->zelpa = n.id;
                break;
            }
        // The parent of a leaf is a third-level node and so not a leaf, which kanalHali reports as
        // "kontrol".
        if (const Dugum *z = dugum(d, yapraklar[7]->zelpa))
            yapraklar[7]->zelpa = z->ust;
    }
    // The titles change after the addresses were made, so the addresses keep the form of the
    // original title. Clearing some of them gives the leaves without an address.
    for (Kategori &k : d.kategoriler) {
        if (k.baslik == u"Avize")
            k.baslik = QStringLiteral("AVİZE");
        else if (k.baslik == u"Akvaryum Işığı")
            k.baslik = QStringLiteral("AKVARYUM IŞIĞI");
        if (!cocuk.contains(k.id) && k.id % 40 == 13)
            k.seo.clear();
    }
    // The last category has no children, as children follow their parents, so moving it away
    // strands nothing else. 99999 is above the generated ids and below the first new one, so no
    // category can come to fill the missing parent.
    if (d.kategoriler.size() > 20) {
        Kategori &yetim = d.kategoriler.back();
        yetim.ust = 99999;
        yetim.baslik = QStringLiteral("Eski Kampanya Ürünleri");
        yetim.seo = QStringLiteral("eski-kampanya-urunleri");
    }
    // A few leaves carry a channel category the user chose.
    int bagli = 0;
    // Retired leaves pass this test, group nodes and unbound categories do not. Every sixth
    // category that passes gets a choice on HB; the first takes position 78 of that channel's
    // tree, modulo its length.
    for (Kategori &k : d.kategoriler) {
        if (cocuk.contains(k.id) || k.zelpa == 0 || !dugum(d, k.zelpa) || !dugum(d, k.zelpa)->yaprak)
            continue;
        if (++bagli % 6 == 0) {
            const auto &hb = d.kanalAgaci[QStringLiteral("HB")];
            if (!hb.empty())
                k.ozel[QStringLiteral("HB")] = hb[size_t(bagli * 13) % hb.size()];
        }
    }
    // New ids start above 100,000, far from the generated ones: 100401 is the first with 400
    // categories.
    d.sonKategori = qint64(d.kategoriler.size()) + 100000;
}

const char *const kMarkaOn[] = {"Ay",     "Gün",   "Kar",    "Deniz",  "Orman", "Ege",  "Nil",    "Tuna",
                                "Ada",    "Bal",   "Çam",    "Doğa",   "Fer",   "Gök",  "Hüma",   "Irmak",
                                "İpek",   "Kuzey", "Lale",   "Mavi",   "Nar",   "Oya",  "Öz",     "Pınar",
                                "Rüzgar", "Sel",   "Şimşek", "Toprak", "Umut",  "Vadi", "Yaprak", "Zümrüt"};
const char *const kMarkaSon[] = {"tek", "san", "pa", "line", "home", "lux", "ev", "mak", "art", "sim"};

// Starts from two fixed names, so there are at least two brands whatever number is asked for.
// Duplicates are drawn again and not counted.
void markalariUret(Durumu &d) {
    QRandomGenerator r(20260317);
    QSet<QString> adlar;
    std::vector<QString> liste{QStringLiteral("IŞIK DÜNYASI"), QStringLiteral("Özdemir Aydınlatma")};
    adlar.insert(liste[0]);
    adlar.insert(liste[1]);
    const size_t hedef = size_t(d.markaHedefi > 0 ? d.markaHedefi : 150);
    // Past the word pairs a number tells the names apart.
    const size_t ciftler = std::size(kMarkaOn) * std::size(kMarkaSon);
    while (liste.size() < hedef) {
        QString ad = u8(kMarkaOn[r.bounded(int(std::size(kMarkaOn)))]) +
                     u8(kMarkaSon[r.bounded(int(std::size(kMarkaSon)))]);
        // There are 320 pairs. From 160 names on, a number is added; without it draws would hit
        // known names more and more often, and past the last free pair the loop would not end. The
        // number is the length of the list, which grows with each accepted name, so it does not
        // repeat. The default of 150 stays below this point.
        if (size_t(adlar.size()) >= ciftler / 2)
            ad += u' ' + QString::number(liste.size());
        if (!adlar.contains(ad)) {
            adlar.insert(ad);
            liste.push_back(ad);
        }
    }
    for (size_t i = 0; i < liste.size(); ++i) {
        Marka m;
        m.id = qint64(i) + 1;
        m.baslik = liste[i];
        m.seo = i % 13 == 5 ? QString() : seoMetni(m.baslik);
        m.durum = i % 9 != 4;
        m.anasayfa = i % 7 == 0;
        m.sira = int(i);
        // Most have a logo here; some an address relative to the site; one a logo that is gone.
        m.logo = i % 3 == 2    ? QString()
                 : i % 10 == 1 ? QStringLiteral("uploads/marka/%1.png").arg(m.id)
                 : i == 3      ? QStringLiteral("yok")
                               : QStringLiteral("var");
        d.markalar.push_back(std::move(m));
    }
    d.sonMarka = qint64(d.markalar.size());
}

// Runs once, before the first use of the state by okuma or yazma. The reference tree must come
// before the categories, which bind to it and take channel categories from it; the brands depend
// on neither.
void uret(Durumu &d) {
    if (d.hazir)
        return;
    d.hazir = true;
    zelpaUret(d);
    kategorileriUret(d);
    markalariUret(d);
}

// The pointer is good only until a category is added or erased, as both can move the vector's
// elements. Null when the id is unknown.
Kategori *kategoriBul(Durumu &d, qint64 id) {
    for (Kategori &k : d.kategoriler)
        if (k.id == id)
            return &k;
    return nullptr;
}

// A row naming itself as parent does not count as its own child. Counted afresh on each call, so
// it is right after any write.
int cocukSayisi(const Durumu &d, qint64 id) {
    int n = 0;
    for (const Kategori &k : d.kategoriler)
        n += k.ust == id && k.id != id;
    return n;
}

// The state of one channel of a leaf, as the summary and the record's pairs give it.
struct KanalHali {
    QString durum, yol, zelpaYol;
    std::optional<KanalKat> kat;
};

// The order of the tests is the order of precedence. A user's choice comes first and holds even
// when the category is unbound or its node is retired. sira is the 1-based position in the list,
// not an id, so deleting a category can change the states of those after it.
KanalHali kanalHali(const Durumu &d, const Kategori &k, const Kanal &kn, int sira) {
    const QString kod = QString::fromLatin1(kn.kod);
    // An id the tree does not know is treated like no binding.
    const Dugum *z = k.zelpa > 0 ? dugum(d, k.zelpa) : nullptr;
    if (const auto o = k.ozel.find(kod); o != k.ozel.end())
        return {QStringLiteral("ozel"), o->second.yol, z ? z->yol : QString(), o->second};
    if (!z)
        return {QStringLiteral("bagli_degil"), {}, {}, {}};
    if (z->emekli || !z->yaprak)
        return {QStringLiteral("kontrol"), {}, z->yol, {}};
    const KanalKat *it = nullptr;
    if (const auto km = d.karsilik.find(kod); km != d.karsilik.end())
        if (const auto c = km->second.constFind(z->id); c != km->second.constEnd())
            it = &*c;
    if (!it)
        return {QStringLiteral("karsiligi_yok"), {}, z->yol, {}};
    // Two states made up from the position so that the screens have them: PZ is still preparing at
    // 3, 22, 41 and so on, and on any channel the link is broken at 5, 28, 51. A broken link still
    // carries its channel category, a preparing one does not.
    if (kod == u"PZ" && sira % 19 == 3)
        return {QStringLiteral("hazirlaniyor"), {}, z->yol, {}};
    if (sira % 23 == 5)
        return {QStringLiteral("kopuk"), it->yol, z->yol, *it};
    return {QStringLiteral("zelpa"), it->yol, z->yol, *it};
}

// Builds the whole answer in one pass over the categories: the plain rows go to "kategoriler",
// what the reference tree says about them to satirlar, keyed by id as text. The second part is
// left out for an old server.
Json katalogYaniti(const Durumu &d, const QUrl &adres) {
    QSet<qint64> idler;
    for (const Kategori &k : d.kategoriler)
        idler.insert(k.id);
    // Counted once for all rows, where calling cocukSayisi for each would walk the whole list
    // every time.
    QHash<qint64, int> cocuk;
    for (const Kategori &k : d.kategoriler)
        if (k.ust != k.id && idler.contains(k.ust))
            ++cocuk[k.ust];
    Json kategoriler = Json::array();
    Json satirlar = Json::object();
    int sira = 0;
    for (const Kategori &k : d.kategoriler) {
        const bool grup = cocuk.contains(k.id);
        const bool kok = k.id == 1;
        Json j{{"id", k.id},
               {"ust_id", k.ust},
               {"sira", k.sira},
               {"baslik", std8(k.baslik)},
               {"seo_url", std8(k.seo)},
               {"durum", k.durum ? "1" : "0"},
               {"google_taxonomy_id", k.zelpa}};
        const Dugum *z = k.zelpa > 0 ? dugum(d, k.zelpa) : nullptr;
        Json kanallar = Json::object();
        // Advances for groups too, so it stays the position in the list that kanalHali expects.
        ++sira;
        for (const Kanal &kn : kKanallar) {
            KanalHali h;
            if (!grup && !kok && kn.kurulu)
                h = kanalHali(d, k, kn, sira);
            // The fields are written for each channel, so rows have the same shape: "0" means
            // installed without a category, an empty text means not installed. Groups and the root
            // keep the empty h and so get these defaults.
            j[kn.idAnahtari] = h.kat ? std8(h.kat->id) : (kn.kurulu ? "0" : "");
            j[kn.isimAnahtari] = h.kat ? std8(h.kat->ad) : "";
            // For a category whose channels are not prepared, the flat id and name fields above
            // are still filled and only "kanallar" stays empty.
            if (!grup && !kok && kn.kurulu && !k.hazirlanmadi)
                kanallar[kn.kod] = {{"durum", std8(h.durum)},
                                    {"yol", std8(h.yol)},
                                    {"zelpa_yol", std8(h.zelpaYol)},
                                    {"kaynak", h.durum == u"ozel" ? "kullanici" : "zelpa"}};
        }
        // j is moved away here; nothing below may read it.
        kategoriler.push_back(std::move(j));
        satirlar[std::to_string(k.id)] = {{"kok", kok},
                                          {"grup", grup},
                                          {"bag_gecersiz", z && z->emekli},
                                          {"zelpa_grup", z && !z->yaprak},
                                          {"zelpa_bagli", z != nullptr},
                                          {"zelpa_yaprak", z && z->yaprak},
                                          {"zelpa_gecerli", z && z->yaprak && !z->emekli},
                                          {"kontrol", z && (z->emekli || !z->yaprak)},
                                          {"zelpa_id", z ? z->id : 0},
                                          {"cocuk_sayisi", cocuk.value(k.id)},
                                          {"zelpa_ad", z ? std8(z->ad) : ""},
                                          {"zelpa_yol", z ? std8(z->yol) : ""},
                                          {"ozel", int(k.ozel.size())},
                                          {"hazirlaniyor", 0},
                                          {"kanallar", std::move(kanallar)}};
    }
    // Without the trailing slash, so that the logo path appended below does not begin with a
    // double one.
    const QString taban = adres.toString(QUrl::StripTrailingSlash);
    Json markalar = Json::array();
    for (const Marka &m : d.markalar) {
        QString logo = m.logo;
        // "yok" leads to id 0, which the logo route answers with 404, so the client meets an
        // address that fails to load. A relative path goes out unchanged, and an empty logo
        // becomes null.
        if (logo == u"var" || logo == u"yok")
            logo = taban + QStringLiteral("/_demo/eticaret/marka-logo/") +
                   QString::number(logo == u"yok" ? 0 : m.id);
        markalar.push_back({{"id", m.id},
                            {"baslik", std8(m.baslik)},
                            {"seo_url", std8(m.seo)},
                            {"gorsel_url", logo.isEmpty() ? Json() : Json(std8(logo))},
                            {"durum", m.durum ? 1 : 0},
                            {"anasayfa", m.anasayfa ? 1 : 0},
                            {"sira", m.sira}});
    }
    Json veri{{"site_url", "https://www.demo-magaza.com.tr"},
              {"uyari", std8(d.uyari)},
              {"kategoriler", std::move(kategoriler)},
              {"markalar", std::move(markalar)},
              {"marka_serit", true}};
    // A client can tell an old server by the missing block. The flat channel fields of the rows
    // are sent in both cases.
    if (!d.eski) {
        Json kanallar = Json::array();
        for (const Kanal &kn : kKanallar)
            kanallar.push_back({{"kod", kn.kod}, {"ad", kn.ad}, {"kisa", kn.kisa}, {"kurulu", kn.kurulu}});
        veri["zelpa"] = {{"mod", "zelpa"},
                         {"kanallar", std::move(kanallar)},
                         {"kategoriler", std::move(satirlar)},
                         {"kok_id", 1}};
    }
    return veri;
}

// Draws the logo from the id alone, so the same id gives the same picture and nothing is stored.
QByteArray logoResmi(qint64 id) {
    QImage resim(68, 68, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill the corners outside the rounded square
    // would show them.
    resim.fill(Qt::transparent);
    // Neighbouring ids get clearly different hues: 1 gives 61, 2 gives 122, 6 gives 6. As 61 and
    // 360 share no factor, a hue returns only after 360 ids.
    const int ton = int((id * 61) % 360);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsl(ton, 160, 120));
    p.drawRoundedRect(QRectF(4, 4, 60, 60), 14, 14);
    p.setBrush(QColor::fromHsl((ton + 180) % 360, 120, 235));
    p.drawEllipse(QPointF(34, 34), 16, 16);
    p.end();
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return veri;
}

DemoYanit gecersiz(const QString &mesaj) {
    return zarfHata(422, mesaj);
}

// Adds a category when the id is 0 or less, otherwise edits one. Every refusal comes before the
// first change to d, so a refused request leaves nothing half done; a new check belongs above the
// line that creates veri. On an edit, fields that were not sent keep their values.
DemoYanit kategoriYaz(Durumu &d, const DemoIstek &i) {
    const Json &g = i.govdeJson;
    const qint64 id = tam(i.alan("id"));
    const bool yeni = id <= 0;
    Kategori *k = yeni ? nullptr : kategoriBul(d, id);
    if (!yeni && !k)
        return zarfHata(404, QStringLiteral("Kategori bulunamadı."));
    const bool kok = k && k->id == 1;
    const QString baslik = metin(i.alan("baslik"));
    // An edit may leave the title out, but may not send a blank one.
    if ((yeni || g.contains("baslik")) && baslik.isEmpty())
        return gecersiz(QStringLiteral("Kategori adı boş olamaz."));
    // The root's own title may be sent back unchanged, while a parent is refused even if it is the
    // present one.
    if (kok && ((g.contains("baslik") && baslik != k->baslik) || g.contains("ust_id")))
        return gecersiz(QStringLiteral("Kök kategorinin adı ve yeri değişmez."));
    const bool ustVar = g.contains("ust_id");
    const qint64 ust = tam(i.alan("ust_id"));
    Kategori *ustK = ust > 0 ? kategoriBul(d, ust) : nullptr;
    // A parent of 0 or less passes and means a place without a parent; a positive one must exist.
    if (ustVar && ust > 0 && !ustK)
        return gecersiz(QStringLiteral("Üst kategori bulunamadı."));
    if (k && ustVar && ust > 0) {
        // Not under itself: walk the new parent's chain.
        qint64 x = ust;
        // Moving A under its grandchild C walks C, B, A and is refused on reaching A. The walk
        // also ends at a parent that does not exist, and the limit of 100 steps ends it should the
        // stored chain ever form a loop.
        for (int adim = 0; x > 0 && adim < 100; ++adim) {
            if (x == k->id)
                return gecersiz(QStringLiteral("Kategori kendi altına taşınamaz."));
            const Kategori *u = kategoriBul(d, x);
            x = u ? u->ust : 0;
        }
    }
    const bool grupIstegi = metin(i.alan("grup")) == u"1";
    const bool bagVar = g.contains("google_taxonomy_id");
    const QString bagMetni = metin(i.alan("google_taxonomy_id"));
    // Text that is not a number gives 0, which is no node, so the check below refuses it. An empty
    // text or null skips that check and means "remove the binding"; the text "0" does not.
    const qint64 bag = bagMetni.toLongLong();
    if (bagVar && !bagMetni.isEmpty()) {
        const Dugum *z = dugum(d, bag);
        if (!z || !z->yaprak || z->emekli)
            return gecersiz(QStringLiteral("Zelpa'da en alt ve kullanımdaki bir kategori seçin."));
        if (kok || (k && cocukSayisi(d, k->id) > 0))
            return gecersiz(QStringLiteral("Grup kategori Zelpa'a bağlanmaz."));
    }
    if (yeni && !grupIstegi && bagMetni.isEmpty())
        return gecersiz(QStringLiteral("En alt kategori için bir Zelpa kategorisi seçin."));

    Json veri = Json::object();
    // A leaf that gets a child becomes a group and loses its binding.
    const qint64 hedefUst = ustVar ? ust : (k ? k->ust : 0);
    Kategori *yeniUst = hedefUst > 0 ? kategoriBul(d, hedefUst) : nullptr;
    bool ustBagKalkti = false;
    // Applies only when the category is new under this parent or really moves there; saving a
    // child in its old place leaves the parent alone. The root is exempt. The products stay where
    // they are, so the message asks the user to move them.
    if (yeniUst && yeniUst->id != 1 && yeniUst->zelpa > 0 && (yeni || hedefUst != k->ust)) {
        yeniUst->zelpa = 0;
        yeniUst->ozel.clear();
        ustBagKalkti = true;
        veri["ust_bag_mesaj"] =
            std8(QStringLiteral("\"%1\" artık grup kategori; ürünlerini yeni alt kategoriye taşıyın.")
                     .arg(yeniUst->baslik));
    }
    veri["ust_bag_kaldirildi"] = ustBagKalkti;
    if (yeni) {
        Kategori n;
        n.id = ++d.sonKategori;
        n.ust = ust;
        // The new category goes last: ten above the highest order among its siblings, or 10 when
        // it has none.
        int enBuyuk = 0;
        for (const Kategori &x : d.kategoriler)
            if (x.ust == ust)
                enBuyuk = std::max<int>(enBuyuk, int(x.sira));
        n.sira = enBuyuk + 10;
        n.baslik = baslik;
        n.seo = seoMetni(baslik);
        // A group is stored unbound even if a binding was sent with it.
        n.zelpa = grupIstegi ? 0 : bag;
        n.durum = !g.contains("durum") || metin(i.alan("durum")) != u"0";
        // May move the vector, so ustK and yeniUst must not be used after this.
        d.kategoriler.push_back(n);
        veri["id"] = n.id;
    } else {
        if (g.contains("baslik"))
            k->baslik = baslik;
        if (ustVar)
            k->ust = ust;
        if (g.contains("durum"))
            k->durum = metin(i.alan("durum")) != u"0";
        // A sent binding clears the user's channel choices even when it is the same one again, and
        // the channels then follow the reference leaf. An edit that leaves the field out keeps
        // both.
        if (bagVar) {
            k->zelpa = bag;
            k->ozel.clear();
        }
        veri["id"] = k->id;
    }
    // dugum cannot return null here: a binding above 0 has passed the check further up.
    if (bagVar && bag > 0)
        veri["zelpa_mesaj"] =
            std8(QStringLiteral("Zelpa: %1 — pazaryeri kategorileri buradan gelir.").arg(dugum(d, bag)->yol));
    else if (bagVar)
        veri["zelpa_mesaj"] = "Zelpa bağı kaldırıldı.";
    return zarfBasari(veri,
                      yeni ? QStringLiteral("Kategori açıldı.") : QStringLiteral("Kategori kaydedildi."));
}

// Sets or removes the user's own category for one channel of a leaf. As in kategoriYaz, the
// refusals and the confirmation come before any change.
DemoYanit kanalEz(Durumu &d, const DemoIstek &i) {
    Kategori *k = kategoriBul(d, tam(i.alan("kategori_id")));
    if (!k)
        return zarfHata(404, QStringLiteral("Kategori bulunamadı."));
    const QString kod = metin(i.alan("kanal"));
    const Kanal *kn = nullptr;
    // The code must match exactly, capitals included, and a known channel that is not installed is
    // refused like an unknown one.
    for (const Kanal &x : kKanallar)
        if (kod == QLatin1String(x.kod) && x.kurulu)
            kn = &x;
    if (!kn)
        return gecersiz(QStringLiteral("Bu pazaryeri kurulu değil."));
    if (cocukSayisi(d, k->id) > 0 || k->id == 1)
        return gecersiz(QStringLiteral("Pazaryeri eşlemesi yalnız en alt kategorilerde."));
    const bool varsayilan = tam(i.alan("varsayilan")) == 1;
    std::optional<KanalKat> secilen;
    if (!varsayilan) {
        const QString mp = metin(i.alan("mp_kat_id"));
        // The entry exists because kod has just been matched to an installed channel, so the
        // brackets do not add an empty tree.
        for (const KanalKat &c : d.kanalAgaci[kod])
            if (c.id == mp)
                secilen = c;
        if (!secilen)
            return gecersiz(QStringLiteral("Pazaryeri kategorisi bulunamadı."));
    }
    // Asked after the other checks, so the user is not made to confirm something that would then
    // be refused. Going back to the default needs the confirmation as well. The client repeats the
    // request with "onay" set to 1.
    if (k->urun > 0 && tam(i.alan("onay")) != 1)
        return zarfHata(409,
                        QStringLiteral("Bu kategoride %1 ürün var; %2 kategorisi değişince ürünlerin "
                                       "özellikleri yeniden eşlenmeli. Devam edilsin mi?")
                            .arg(k->urun)
                            .arg(u8(kn->ad)),
                        Json{{"data", {{"kod", "onay_gerekli"}, {"urun_sayisi", k->urun}}}});
    if (varsayilan) {
        // Succeeds also when there was no choice to remove.
        k->ozel.erase(kod);
        return zarfBasari(nullptr, QStringLiteral("Zelpa varsayılanına bırakıldı."));
    }
    // A path sent by the client replaces only the shown path; the id and the name still come from
    // the channel's tree.
    secilen->yol = metin(i.alan("mp_kat_isim")).isEmpty() ? secilen->yol : metin(i.alan("mp_kat_isim"));
    k->ozel[kod] = *secilen;
    return zarfBasari(nullptr, QStringLiteral("Pazaryeri kategorisi kaydedildi."));
}

// Adds or edits a brand. An id of 0 or less matches no brand, as ids start at 1, so m stays null
// and a brand is added.
DemoYanit markaYaz(Durumu &d, const DemoIstek &i) {
    const qint64 id = tam(i.alan("id"));
    const QString baslik = metin(i.alan("baslik"));
    if (baslik.isEmpty())
        return gecersiz(QStringLiteral("Marka adı boş olamaz."));
    Marka *m = nullptr;
    for (Marka &x : d.markalar)
        if (x.id == id)
            m = &x;
    if (id > 0 && !m)
        return zarfHata(404, QStringLiteral("Marka bulunamadı."));
    // Names are compared folded, so a different spelling by case or marks alone counts as the same
    // name. The brand being edited is left out, otherwise saving it under its own name would fail.
    for (const Marka &x : d.markalar)
        if (x.id != id && katla(x.baslik) == katla(baslik))
            return gecersiz(QStringLiteral("Bu adla bir marka zaten var."));
    if (!m) {
        // The order is the number of brands before the push, so the brand goes last. The pointer
        // is taken only after the push, which may have moved the vector. A new brand has no logo
        // and so sends a null address.
        d.markalar.push_back(
            {++d.sonMarka, baslik, QString(), QString(), true, false, int(d.markalar.size())});
        m = &d.markalar.back();
    }
    m->baslik = baslik;
    m->durum = metin(i.alan("durum")) != u"0";
    // The address is made once and kept when the name changes, so links from outside hold.
    if (m->seo.isEmpty())
        m->seo = seoMetni(baslik);
    return zarfBasari(Json{{"id", m->id}, {"seo_url", std8(m->seo)}},
                      id > 0 ? QStringLiteral("Marka kaydedildi.") : QStringLiteral("Marka eklendi."));
}

using Is = std::function<DemoYanit(Durumu &, const DemoIstek &)>;

// Wraps a read: builds the data if needed, checks the right, then calls the handler. The handler
// may thus count on a filled state. The copied shared pointer keeps that state alive as long as
// the route exists.
DemoIsleyici okuma(DurumuP d, Is is) {
    return [d, is](const DemoIstek &i) {
        uret(*d);
        if (!yetkili(i, "ecommerce.view"))
            return yetkiYok("ecommerce.view");
        return is(*d, i);
    };
}

// A write: its right, an old server's refusal of category writes, then once per request id.
DemoIsleyici yazma(DemoSunucu &s, DurumuP d, const QString &tur, bool kategoriYazimi, Is is) {
    // s is held by reference, so the server must outlive its routes. The state is shared by
    // pointer, as with the reads.
    return [&s, d, tur, kategoriYazimi, is](const DemoIstek &i) {
        uret(*d);
        if (!yetkili(i, "ecommerce.edit"))
            return yetkiYok("ecommerce.edit");
        // Read on each request, so switching the setting takes effect at once. Brand writes are
        // let through on an old server too.
        if (kategoriYazimi && d->eski)
            return zarfHata(404, QStringLiteral("Bu sunucu kategori yazımını desteklemiyor."));
        // The refusals above return before this point and so are not kept under the request id:
        // the same id can be used again once the right is there. Without an id the write runs each
        // time it arrives.
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (kimlik.isEmpty())
            return is(*d, i);
        return tekrarsizYaz(s.veri(), kKatalogIstekleri, tur, kimlik, i, QString(),
                            [&] { return is(*d, i); });
    };
}

} // namespace

// Registers the routes and returns the function that changes the catalogue's settings at run time.
// The wanted counts are copied here, before any request, because uret reads them only once; 0 or
// less gives the defaults of 400 categories and 150 brands.
std::function<Json(const DemoIstek &)> kaydet(DemoSunucu &s) {
    auto d = std::make_shared<Durumu>();
    d->hedef = s.ayarlar().eticaretKategoriSayisi;
    d->markaHedefi = s.ayarlar().eticaretMarkaSayisi;
    d->eski = s.ayarlar().eticaretKatalogEski;
    const QString yol = QStringLiteral("/eticaret/katalog");
    s.yol("GET", yol,
          okuma(d, [&s](Durumu &d, const DemoIstek &) { return zarfBasari(katalogYaniti(d, s.adres())); }));
    s.yol("GET", yol + QStringLiteral("/ara"), okuma(d, [](Durumu &d, const DemoIstek &i) {
              const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
              Json l = Json::array();
              // A query that is a whole number is matched against ids alone, so "1004" finds
              // "Modern Avize" and a number inside a name is not searched. "3D" is no number and
              // goes by words.
              bool sayi = false;
              const qint64 no = q.toLongLong(&sayi);
              const QStringList kelimeler = katla(q).split(u' ', Qt::SkipEmptyParts);
              for (const Dugum &n : d.zelpa) {
                  if (!n.yaprak || n.emekli)
                      continue;
                  // The words are sought in the whole path, so "mutfak tava" finds the leaves
                  // under "Mutfak > Tava" though their own names lack "Mutfak".
                  if (sayi ? n.id == no : katliEslesir(n.katlanmis, kelimeler))
                      l.push_back({{"id", n.id}, {"path", std8(n.yol)}});
                  // Tested after the push, so the list ends at exactly fifty, the first ones in
                  // tree order.
                  if (l.size() >= 50)
                      break;
              }
              return zarfBasari(l);
          }));
    s.yol("GET", yol + QStringLiteral("/kanal-ara"), okuma(d, [](Durumu &d, const DemoIstek &i) {
              const QString kanal = i.sorguDegeri(QStringLiteral("kanal")).trimmed();
              const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
              // find and not brackets: brackets would add an empty tree for an unknown channel,
              // which would then look installed on the next search.
              const auto it = d.kanalAgaci.find(kanal);
              if (it == d.kanalAgaci.end())
                  return gecersiz(QStringLiteral("Bu pazaryeri kurulu değil."));
              Json l = Json::array();
              for (const KanalKat &c : it->second) {
                  // The id must match in full, while the text is sought in the path.
                  if (eslesir(c.yol, q) || c.id == q)
                      l.push_back({{"ad", std8(c.ad)}, {"id", std8(c.id)}, {"yol", std8(c.yol)}});
                  if (l.size() >= 50)
                      break;
              }
              return zarfBasari(l);
          }));
    s.yol("POST", yol + QStringLiteral("/kategori"),
          yazma(s, d, QStringLiteral("kategori"), true, kategoriYaz));
    s.yol("POST", yol + QStringLiteral("/kategori-sil"),
          yazma(s, d, QStringLiteral("kategori-sil"), true, [](Durumu &d, const DemoIstek &i) {
              const qint64 id = tam(i.alan("id"));
              const auto it = std::find_if(d.kategoriler.begin(), d.kategoriler.end(),
                                           [id](const Kategori &k) { return k.id == id; });
              if (it == d.kategoriler.end())
                  return zarfHata(404, QStringLiteral("Kategori bulunamadı."));
              if (id == 1)
                  return gecersiz(QStringLiteral("Kök kategori silinemez."));
              if (cocukSayisi(d, id) > 0)
                  return gecersiz(QStringLiteral("Önce alt kategorileri taşıyın ya da silin."));
              // Copied before the erase, which leaves the iterator invalid.
              const QString ad = it->baslik;
              d.kategoriler.erase(it);
              return zarfBasari(nullptr, QStringLiteral("\"%1\" silindi.").arg(ad));
          }));
    s.yol("POST", yol + QStringLiteral("/kanal-ezme"),
          yazma(s, d, QStringLiteral("kanal-ezme"), true, kanalEz));
    s.yol("POST", yol + QStringLiteral("/marka"), yazma(s, d, QStringLiteral("marka"), false, markaYaz));
    s.yol("POST", yol + QStringLiteral("/marka-sil"),
          yazma(s, d, QStringLiteral("marka-sil"), false, [](Durumu &d, const DemoIstek &i) {
              const qint64 id = tam(i.alan("id"));
              const auto it = std::find_if(d.markalar.begin(), d.markalar.end(),
                                           [id](const Marka &m) { return m.id == id; });
              if (it == d.markalar.end())
                  return zarfHata(404, QStringLiteral("Marka bulunamadı."));
              d.markalar.erase(it);
              return zarfBasari(nullptr, QStringLiteral("Marka silindi."));
          }));
    // Registered without okuma: it needs neither the built data nor a right, and it does not look
    // at the brand list. Any positive id gets a picture, also that of a deleted brand.
    s.kokYol("GET", QStringLiteral("/_demo/eticaret/marka-logo/:id"), [](const DemoIstek &i) {
        const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
        if (id <= 0)
            return zarfHata(404, QStringLiteral("Görsel yok."));
        return DemoYanit::ham(logoResmi(id), "image/png");
    });
    // Works before the first request too, since it touches only the two settings and not the built
    // data. The answer gives both as they now stand, whether or not they were changed.
    return [d](const DemoIstek &i) {
        // A null value leaves the setting as it is. true is compared on its own because tam gives
        // 0 for a boolean; 1 and "1" switch it on through tam, and other values switch it off.
        if (!i.alan("katalog_eski").is_null())
            d->eski = i.alan("katalog_eski") == Json(true) || tam(i.alan("katalog_eski")) == 1;
        // An empty text clears the warning, while null keeps the present one.
        if (!i.alan("katalog_uyari").is_null())
            d->uyari = metin(i.alan("katalog_uyari"));
        return Json{{"katalog_eski", d->eski}, {"katalog_uyari", std8(d->uyari)}};
    };
}

} // namespace tarvix::demo::eticaret::katalog
