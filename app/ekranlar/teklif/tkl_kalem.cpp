/*
 * Reads quote lines and the server's calculated totals from JSON. A TeklifKalem wraps a shared,
 * immutable JSON object and interprets a field each time it is asked for, so keys this code
 * doesn't know survive edits; ile() makes a changed line instead of altering one. Calculated
 * figures arrive either inside a line or in a TeklifHesap, whose rows are matched to lines by id
 * or by position. TeklifKalemSonucu brings both together for the answer to a line change.
 */
#include "app/ekranlar/teklif/tkl_kalem.h"

#include "app/ekranlar/teklif/tkl_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

// A key holding null counts as not filled, the same as a missing one.
bool dolu(const Json &m, std::string_view anahtar) {
    return !azAlan(m, anahtar).is_null();
}

// A key read as a whole number, as a line id would be written: "12", 12 or 12.0.
std::optional<qint64> tamAnahtar(const std::string &anahtar) {
    bool tamam = false;
    const qint64 n = QString::fromStdString(anahtar).trimmed().toLongLong(&tamam);
    return tamam ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

// ---- TeklifSatirHesap ----

TeklifSatirHesap TeklifSatirHesap::json(const Json &m) {
    TeklifSatirHesap h;
    // A row counts as included in the totals unless the server says otherwise.
    h.dahil = tklB(azAlan(m, "dahil"), true);
    h.para = tklParaNormal(tklS(azAlan(m, "para")));
    h.periyot = tklPeriyotNormal(tklS(azAlan(m, "periyot")));
    // A missing period count is 1, whereas a present one is taken as it reads, even 0.
    h.periyotAdet = m.is_object() && m.contains("periyot_adet") ? tklD(azAlan(m, "periyot_adet")) : 1;
    h.miktar = tklD(azAlan(m, "miktar"));
    h.brut = tklD(azAlan(m, "brut"));
    h.iskonto = tklD(azAlan(m, "iskonto"));
    h.net = tklD(azAlan(m, "net"));
    h.kdvOrani = tklD(azAlan(m, "kdv_orani"));
    h.kdv = tklD(azAlan(m, "kdv"));
    h.toplam = tklD(azAlan(m, "toplam"));
    h.tekrarNet = tklD(azAlan(m, "tekrar_net"));
    return h;
}

// ---- TeklifKalem ----

const QList<const char *> &TeklifKalem::ticariAnahtarlar() {
    // The fields whose change makes the server's figures for a line stale; ile() drops those
    // figures when a patch touches one. A new field that affects price, tax or totals belongs
    // here, or old figures would stay on the changed line.
    static const QList<const char *> kAnahtarlar{"miktar",      "fiyat",      "iskonto_orani", "kdv_orani",
                                                 "para_birimi", "fiyat_turu", "periyot",       "periyot_adet",
                                                 "opsiyonel",   "secildi",    "vergi_dahil",   "kalem_tipi"};
    return kAnahtarlar;
}

// One empty object shared by whoever asks for it; this is possible because the JSON behind the
// pointer is const.
std::shared_ptr<const Json> TeklifKalem::bos() {
    static const std::shared_ptr<const Json> b = std::make_shared<const Json>(Json::object());
    return b;
}

// Anything but an object becomes an empty object, so the accessors can read *m_ without checking
// its type.
TeklifKalem::TeklifKalem(Json harita)
    : m_(std::make_shared<const Json>(harita.is_object() ? std::move(harita) : Json::object())) {}

qint64 TeklifKalem::id() const {
    return crI(azAlan(*m_, "id"));
}

qint64 TeklifKalem::sira() const {
    return crI(azAlan(*m_, "sira"));
}

QString TeklifKalem::kalemTipi() const {
    return tklKalemTipNormal(tklS(azAlan(*m_, "kalem_tipi")));
}

QString TeklifKalem::urunAdi() const {
    return tklS(azAlan(*m_, "urun_adi"));
}

QString TeklifKalem::serbestMetin() const {
    return tklS(azAlan(*m_, "serbest_metin"));
}

QString TeklifKalem::urunKodu() const {
    return tklS(azAlan(*m_, "urun_kodu"));
}

QString TeklifKalem::aciklama() const {
    return tklS(azAlan(*m_, "aciklama"));
}

QString TeklifKalem::birim() const {
    const QString b = tklS(azAlan(*m_, "birim"));
    return b.isEmpty() ? QStringLiteral("Adet") : b;
}

double TeklifKalem::miktar() const {
    // An absent quantity is one piece; a present but empty one reads 0.
    return m_->contains("miktar") ? tklD(azAlan(*m_, "miktar")) : 1;
}

double TeklifKalem::fiyat() const {
    return tklD(azAlan(*m_, "fiyat"));
}

double TeklifKalem::alisFiyati() const {
    return tklD(azAlan(*m_, "alis_fiyati"));
}

double TeklifKalem::iskontoOrani() const {
    return tklD(azAlan(*m_, "iskonto_orani"));
}

double TeklifKalem::kdvOrani() const {
    return tklD(azAlan(*m_, "kdv_orani"));
}

QString TeklifKalem::paraBirimi() const {
    return tklParaNormal(tklIlk(*m_, {"para_birimi", "fiyat_turu"}));
}

QString TeklifKalem::periyot() const {
    return tklPeriyotNormal(tklS(azAlan(*m_, "periyot")));
}

double TeklifKalem::periyotAdet() const {
    const double a = tklD(azAlan(*m_, "periyot_adet"));
    // Zero, negative or missing counts become 1, so a period never has a count of nothing.
    return a <= 0 ? 1 : a;
}

bool TeklifKalem::opsiyonel() const {
    return tklB(azAlan(*m_, "opsiyonel"));
}

bool TeklifKalem::vergiDahil() const {
    return tklB(azAlan(*m_, "vergi_dahil"));
}

QString TeklifKalem::urunKaynak() const {
    const QString k = tklS(azAlan(*m_, "urun_kaynak"));
    return k.isEmpty() ? QStringLiteral("manuel") : k;
}

bool TeklifKalem::gorselKaldirildi() const {
    return tklB(azAlan(*m_, "res_kaldirildi"));
}

QString TeklifKalem::gorselUrl() const {
    // The removal flag wins over any image address still present in the line.
    return gorselKaldirildi() ? QString() : tklIlk(*m_, {"res_url", "gorsel_url", "res"});
}

// An empty result means the server gave no margin, which differs from a margin of 0.
std::optional<double> TeklifKalem::sunucuKarYuzdesi() const {
    const Json &kar = azAlan(*m_, "kar");
    if (!kar.is_object() || kar.empty() || !dolu(kar, "kar_yuzde"))
        return std::nullopt;
    return tklD(azAlan(kar, "kar_yuzde"));
}

bool TeklifKalem::fiyatEksik() const {
    // Types that carry no price are never reported as missing one; for the others zero and
    // negative prices count as missing.
    return !tklTutarsizTip(kalemTipi()) && fiyat() <= 0;
}

// The server's figures embedded in the line: a non-null "hesap", else "satir". The block may be
// partial, so the line's own values are laid down first and the block's keys written over them. A
// line of quantity 3 with the block {"net": 300} gives miktar 3 and net 300.
std::optional<TeklifSatirHesap> TeklifKalem::gomuluHesap() const {
    const Json &blok = dolu(*m_, "hesap") ? azAlan(*m_, "hesap") : azAlan(*m_, "satir");
    if (!blok.is_object() || blok.empty())
        return std::nullopt;
    Json m{{"para", paraBirimi().toStdString()},
           {"kdv_orani", kdvOrani()},
           {"miktar", miktar()},
           {"periyot", periyot().toStdString()},
           {"periyot_adet", periyot() == u"tek_seferlik" ? 1.0 : periyotAdet()},
           {"opsiyonel", opsiyonel()}};
    // This must follow the defaults above, since the block's value wins for any key in both.
    for (auto it = blok.begin(); it != blok.end(); ++it)
        m[it.key()] = it.value();
    return TeklifSatirHesap::json(m);
}

bool TeklifKalem::karsilastir(const TeklifKalem &a, const TeklifKalem &b) {
    const qint64 sa = a.sira(), sb = b.sira();
    // The id breaks ties, so lines sharing a sira keep the same order from one load to the next.
    return sa != sb ? sa < sb : a.id() < b.id();
}

// Returns a new line and leaves this one as it was. A patch of {"iskonto_orani": 10} drops
// "hesap", "satir" and "kar"; {"alis_fiyati": 80} drops just "kar", as the purchase price affects
// the margin alone; {"aciklama": "x"} drops nothing. A patch that isn't an object gives an equal
// copy.
TeklifKalem TeklifKalem::ile(const Json &yama) const {
    Json m = *m_;
    bool ticari = false, alis = false;
    if (yama.is_object()) {
        for (auto it = yama.begin(); it != yama.end(); ++it) {
            m[it.key()] = it.value();
            // A key's presence is enough: writing the value it already had also discards the
            // figures.
            for (const char *k : ticariAnahtarlar())
                ticari = ticari || it.key() == k;
            alis = alis || it.key() == "alis_fiyati";
        }
    }
    // The figures are erased after the whole patch is applied, so a "hesap" sent in the same patch
    // as a commercial field is dropped too.
    if (ticari) {
        m.erase("hesap");
        m.erase("satir");
        m.erase("kar");
    } else if (alis) {
        m.erase("kar");
    }
    return TeklifKalem(std::move(m));
}

void tklSirala(QList<TeklifKalem> &kalemler) {
    std::stable_sort(kalemler.begin(), kalemler.end(), &TeklifKalem::karsilastir);
}

QList<TeklifKalem> tklKalemler(const Json &v) {
    QList<TeklifKalem> sonuc;
    for (const Json &m : tklL(v))
        sonuc << TeklifKalem(m);
    tklSirala(sonuc);
    return sonuc;
}

// The highest discount among lines that carry a price; an empty list, or one with no such lines,
// gives 0.
double tklEnYuksekIskonto(const QList<TeklifKalem> &kalemler) {
    double enYuksek = 0;
    for (const TeklifKalem &k : kalemler)
        if (!tklTutarsizTip(k.kalemTipi()))
            enYuksek = std::max(enYuksek, k.iskontoOrani());
    return enYuksek;
}

// Keeps the list's order and has one id per line.
QList<qint64> tklKalemIdleri(const QList<TeklifKalem> &kalemler) {
    QList<qint64> idler;
    idler.reserve(kalemler.size());
    for (const TeklifKalem &k : kalemler)
        idler << k.id();
    return idler;
}

// ---- TeklifParaToplami, TeklifHesap ----

TeklifParaToplami TeklifParaToplami::json(const QString &para, const Json &m) {
    TeklifParaToplami t{.para = tklParaNormal(para),
                        .brut = tklD(azAlan(m, "brut")),
                        .iskonto = tklD(azAlan(m, "iskonto")),
                        .net = tklD(azAlan(m, "net")),
                        .kdv = tklD(azAlan(m, "kdv")),
                        .toplam = tklD(azAlan(m, "toplam"))};
    const Json &kirilim = azAlan(m, "kdv_kirilim");
    if (kirilim.is_object())
        for (auto it = kirilim.begin(); it != kirilim.end(); ++it)
            t.kdvKirilim << Kirilim{tklD(Json(it.key())), tklD(azAlan(it.value(), "matrah")),
                                    tklD(azAlan(it.value(), "kdv"))};
    // The rates come as text keys, where "10" would sort before "8"; sorting by number puts 8
    // first.
    std::stable_sort(t.kdvKirilim.begin(), t.kdvKirilim.end(),
                     [](const Kirilim &a, const Kirilim &b) { return a.oran < b.oran; });
    return t;
}

TeklifHesap TeklifHesap::json(const Json &v, const QList<qint64> &kalemIdleri) {
    const Json m = tklM(v);
    TeklifHesap h;
    for (const char *ad : {"para", "opsiyonel"}) {
        QList<TeklifParaToplami> &liste = std::string_view(ad) == "para" ? h.para : h.opsiyonel;
        const Json &blok = azAlan(m, ad);
        if (blok.is_object())
            for (auto it = blok.begin(); it != blok.end(); ++it)
                if (it.value().is_object())
                    liste << TeklifParaToplami::json(QString::fromStdString(it.key()), it.value());
    }
    // Currencies are put in code order here for h.para alone; h.opsiyonel keeps the order in which
    // its block is walked.
    std::stable_sort(h.para.begin(), h.para.end(),
                     [](const TeklifParaToplami &a, const TeklifParaToplami &b) { return a.para < b.para; });
    const Json &tekrar = azAlan(m, "tekrarlayan");
    if (tekrar.is_object())
        for (auto p = tekrar.begin(); p != tekrar.end(); ++p)
            if (p.value().is_object())
                for (auto d = p.value().begin(); d != p.value().end(); ++d)
                    h.tekrarlayan << TeklifTekrar{
                        tklParaNormal(QString::fromStdString(p.key())),
                        tklPeriyotNormal(QString::fromStdString(d.key())), tklD(azAlan(d.value(), "tutar")),
                        tklD(azAlan(d.value(), "adet")), tklD(azAlan(d.value(), "yillik"))};
    const Json &satirlar = azAlan(m, "satirlar");
    // An array's rows are matched to lines by position. An object's keys may be line ids or
    // positions, which the next steps tell apart.
    if (satirlar.is_array()) {
        for (const Json &s : satirlar)
            h.satirlar << TeklifSatirHesap::json(tklM(s));
    } else if (satirlar.is_object()) {
        QList<std::pair<qint64, const Json *>> sayili;
        for (auto it = satirlar.begin(); it != satirlar.end(); ++it)
            if (const auto n = tamAnahtar(it.key()))
                sayili.append({*n, &it.value()});
        const bool kimlikle = !sayili.isEmpty() && !kalemIdleri.isEmpty() &&
                              std::all_of(sayili.begin(), sayili.end(),
                                          [&](const auto &p) { return kalemIdleri.contains(p.first); });
        if (kimlikle) {
            // Keys that aren't whole numbers were left out of sayili and get no row in this
            // branch.
            for (const auto &[id, deger] : sayili)
                h.satirlarKimlige.insert(id, TeklifSatirHesap::json(tklM(*deger)));
        } else {
            QList<std::pair<qint64, const Json *>> hepsi;
            for (auto it = satirlar.begin(); it != satirlar.end(); ++it)
                hepsi.append({crI(Json(it.key())), &it.value()});
            // Sorting by number keeps row 10 after row 9, so each index in satirlar follows the
            // numeric order of the keys.
            std::stable_sort(hepsi.begin(), hepsi.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            for (const auto &p : hepsi)
                h.satirlar << TeklifSatirHesap::json(tklM(*p.second));
        }
    }
    h.sayac = tklM(azAlan(m, "sayac"));
    return h;
}

// konum is the line's index in the sorted list and id its own id. Once rows are stored by id,
// konum is ignored and an unknown id gives nothing, so another line's figures are not shown by
// accident. Otherwise konum decides, and an index out of range gives nothing.
std::optional<TeklifSatirHesap> TeklifHesap::satir(qsizetype konum, qint64 id) const {
    if (!satirlarKimlige.isEmpty()) {
        const auto it = satirlarKimlige.constFind(id);
        return it == satirlarKimlige.constEnd() ? std::nullopt : std::optional<TeklifSatirHesap>(*it);
    }
    if (konum >= 0 && konum < satirlar.size())
        return satirlar.at(konum);
    return std::nullopt;
}

// sayac is not considered: an answer with counters alone still counts as empty.
bool TeklifHesap::bos() const {
    return para.isEmpty() && opsiyonel.isEmpty() && tekrarlayan.isEmpty() && satirlar.isEmpty() &&
           satirlarKimlige.isEmpty();
}

// ---- TeklifKalemSonucu ----

TeklifKalemSonucu TeklifKalemSonucu::json(const Json &icerik, const QList<qint64> &kalemIdleri) {
    TeklifKalemSonucu s;
    Json kalem = tklM(azAlan(icerik, "kalem"));
    // The keys of "sunum" are laid over the line before it is wrapped, so they win over the same
    // keys in "kalem".
    if (const Json &sunum = azAlan(icerik, "sunum"); sunum.is_object() && !sunum.empty())
        for (auto it = sunum.begin(); it != sunum.end(); ++it)
            kalem[it.key()] = it.value();
    // An answer without a valid line id leaves kalem unset, even if "sunum" held fields.
    if (crI(azAlan(kalem, "id")) >= 1)
        s.kalem = TeklifKalem(std::move(kalem));
    // An empty "kalemler" list is still set, meaning no lines remain; a missing key leaves it
    // unset, meaning the answer said nothing about them.
    if (icerik.is_object() && icerik.contains("kalemler"))
        s.kalemler = tklKalemler(azAlan(icerik, "kalemler"));
    // The ids of the list just received take precedence, because a line added or removed by the
    // change would make the caller's kalemIdleri outdated and could turn id keys into positions.
    if (const Json &hesap = azAlan(icerik, "hesap"); hesap.is_object())
        s.hesap = TeklifHesap::json(hesap, s.kalemler ? tklKalemIdleri(*s.kalemler) : kalemIdleri);
    return s;
}

} // namespace tarvix
