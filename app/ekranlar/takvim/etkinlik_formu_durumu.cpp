/*
 * Holds the event form's values apart from its widgets and turns them into request bodies.
 * yeniDoldur, detaydanDoldur or govdedenDoldur fills the fields and takes a snapshot at the end;
 * edits follow, dogrula checks them, and yeniGovde or degisenler builds the body for a new or an
 * existing event. The snapshot and the current state both come from degerler in one normalised
 * form, which lets degisenler compare them key by key. tkGovdeUygulandi goes the other way and
 * tells whether an event already carries what a body asked for.
 */
#include "app/ekranlar/takvim/etkinlik_formu_durumu.h"

#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"

#include <QRegularExpression>

#include <algorithm>

namespace tarvix {

namespace {

// A missing key and a value that is no object both give an empty string. The contains test is
// needed, since operator[] on a const Json must not be used with an absent key.
QString metin(const Json &m, const char *anahtar) {
    return m.is_object() && m.contains(anahtar) ? tkMetin(m[anahtar]).trimmed() : QString();
}

// Exact and case-sensitive: "Daily" does not match "daily".
bool birinde(const QString &v, std::initializer_list<const char *> kumesi) {
    return std::any_of(kumesi.begin(), kumesi.end(), [&](const char *k) { return v == QLatin1String(k); });
}

bool tekrarTuru(const QString &v) {
    return birinde(v, {"none", "daily", "weekly", "monthly", "yearly"});
}
bool gorunurlukKodu(const QString &v) {
    return birinde(v, {"company", "private", "participants"});
}

// Drops the time of day and keeps the date; text that cannot be read gives no value instead of an
// invalid date.
std::optional<QDate> gunOku(const QString &v) {
    const auto an = tkTarihOku(v);
    if (!an)
        return std::nullopt;
    return an->date();
}

// A missing day becomes JSON null, so the key stays present and "no end" can be compared and sent.
Json gunJson(const std::optional<QDate> &g) {
    return g ? Json(tkGunMetni(*g).toStdString()) : Json(nullptr);
}
Json metinJson(const QString &s) {
    return Json(s.toStdString());
}

// The instant a date and an HH:mm stand for; an all-day end is the day's last minute.
QDateTime an(const QDate &gun, const QString &saat, bool tumGun, bool gunSonu) {
    if (tumGun)
        return QDateTime(gun, gunSonu ? QTime(23, 59) : QTime(0, 0));
    // "09:30" becomes 9 * 3600 + 30 * 60 = 34200 seconds after midnight. A missing minute part
    // counts as 0, and adding seconds turns an hour such as 24 into a later instant where QTime
    // would be invalid.
    const auto parca = saat.split(QLatin1Char(':'));
    const int s = parca.value(0).toInt();
    const int d = parca.size() > 1 ? parca[1].toInt() : 0;
    return QDateTime(gun, QTime(0, 0)).addSecs(s * 3600 + d * 60);
}

// The five keys that together say when an event takes place; degisenler sends them as one group.
const char *const kZaman[] = {"start_date", "start_time", "end_date", "end_time", "all_day"};

} // namespace

// Rows on other channels still stay in ekler and go out with ekGovdesi like the rest.
bool TkEkSatir::duzenlenebilir() const {
    return kanal == QLatin1String("panel") || kanal == QLatin1String("email");
}

// Out-of-range values are pulled to the nearest bound rather than refused: -5 becomes 0.
qint64 tkHatirlatmaSinirla(qint64 dakika) {
    return std::clamp<qint64>(dakika, 0, kEnFazlaHatirlatmaDk);
}

// An unknown category and one that names no event type both fall back to "meeting".
QString tkKategoriTuru(const QString &kategori) {
    const auto k = tkKategoriBul(kategori);
    return k && !k->etkinlikTuru.isEmpty() ? k->etkinlikTuru : QStringLiteral("meeting");
}

// Finds the form field an error message is about by the first word that matches, or gives an empty
// string. The order decides when several match: "Bitiş, başlangıçtan önce olamaz." holds both
// words and goes to "end", because "bitiş" is tested before "başlangıç".
QString tkHataAlani(const QString &mesaj) {
    const QString m = takvimKucukHarf(mesaj);
    static const std::pair<const char *, const char *> kurallar[] = {
        {"başlık", "title"},         {"bitiş", "end"},
        {"başlangıç", "start"},      {"tekrar", "recurrence"},
        {"hatırlatma", "reminders"}, {"görünürlük", "visibility"},
        {"özel yap", "visibility"}};
    for (const auto &[kelime, alan] : kurallar)
        if (m.contains(QString::fromUtf8(kelime)))
            return QString::fromLatin1(alan);
    return {};
}

// Fills a new event in rising priority: today, then the given start and end, then the values of
// onDoldur. The snapshot comes last, so none of this counts as an edit.
void EtkinlikFormuDurumu::yeniDoldur(const QDate &bugun, const std::optional<QDateTime> &tarih,
                                     const std::optional<QDateTime> &bitisAni, std::optional<bool> saatVar,
                                     const Json &onDoldur) {
    baslangic = bugun;
    // An explicit saatVar decides. Without it midnight means "no time given": 12 May 00:00 sets
    // just the day and leaves the preset hour, while 12 May 14:30 sets both.
    const auto saatTasir = [&](const QDateTime &a) {
        return saatVar ? *saatVar : a.time() != QTime(0, 0);
    };
    if (tarih) {
        baslangic = tarih->date();
        if (saatTasir(*tarih))
            baslangicSaati = tkSaat(*tarih);
    }
    if (bitisAni) {
        bitisVar = true;
        bitis = bitisAni->date();
        if (saatTasir(*bitisAni))
            bitisSaati = tkSaat(*bitisAni);
    }
    if (onDoldur.is_object())
        hazirDoldur(onDoldur);
    ilkAniAl();
}

// Takes over what is present and valid and leaves the other fields as they are. Texts over their
// limit are cut, not refused.
void EtkinlikFormuDurumu::hazirDoldur(const Json &m) {
    if (const QString v = metin(m, "title"); !v.isEmpty())
        baslik = v.left(kBaslikSiniri);
    if (const QString v = metin(m, "description"); !v.isEmpty())
        aciklama = v.left(kAciklamaSiniri);
    if (const QString v = metin(m, "location"); !v.isEmpty())
        konum = v.left(kKonumSiniri);
    if (const auto g = gunOku(metin(m, "start_date")))
        baslangic = *g;
    if (const QString s = tkSaatKes(metin(m, "start_time")); !s.isEmpty())
        baslangicSaati = s;
    const auto bitisGunu = gunOku(metin(m, "end_date"));
    const QString bitisS = tkSaatKes(metin(m, "end_time"));
    // A day or a time alone is enough to switch the end on. With end_time "11:00" and no end_date
    // the end falls on the start day, so the start must have been read before this point.
    if (bitisGunu || !bitisS.isEmpty()) {
        bitisVar = true;
        bitis = bitisGunu ? *bitisGunu : baslangic;
        if (!bitisS.isEmpty())
            bitisSaati = bitisS;
    }
    if (m.contains("all_day"))
        tumGun = tkBayrak(m["all_day"]);
    if (const QString v = metin(m, "visibility"); gorunurlukKodu(v))
        gorunurluk = v;
    if (const QString v = metin(m, "recurrence_type"); tekrarTuru(v))
        tekrar = v;
    if (const auto g = gunOku(metin(m, "recurrence_end")))
        tekrarBitis = *g;
    // Marks the reminder as chosen, which keeps varsayilanHatirlatmaUygula from replacing it
    // later.
    if (m.contains("panel_reminder_minutes")) {
        sistemDk = tkHatirlatmaSinirla(tkSayi(m["panel_reminder_minutes"]));
        sistemSecildi = true;
    }
    if (const QString v = metin(m, "event_type");
        std::any_of(tkTurler().begin(), tkTurler().end(), [&](const TkTur &t) { return t.anahtar == v; }))
        hazirTur = v;
    // The pattern also lets 5 or 7 digits through; tkRenk then decides whether the text really is
    // a colour.
    static const QRegularExpression kRenkBicimi(QStringLiteral("^#[0-9a-fA-F]{3,7}$"));
    if (const QString v = metin(m, "color"); kRenkBicimi.match(v).hasMatch() && tkRenk(v))
        hazirRenk = v;
    if (const QString v = metin(m, "priority"); birinde(v, {"low", "normal", "high", "critical"}))
        hazirOncelik = v;
    // A known category wins, otherwise it is derived from the event type, and without either it is
    // "toplanti". The type must therefore be read before this.
    if (const QString v = metin(m, "category"); tkKategoriBul(v))
        kategori = v;
    else if (hazirTur)
        kategori = tkKategoriAnahtari(*hazirTur);
    else
        kategori = QStringLiteral("toplanti");
}

// Overwrites the fields from a loaded event, where hazirDoldur fills in just what it finds. The
// event itself is kept in yuklenen for the permission checks.
void EtkinlikFormuDurumu::detaydanDoldur(const TkEtkinlik &e, const QDate &bugun) {
    yuklenen = e;
    baslik = e.baslik();
    aciklama = e.aciklama();
    konum = e.konum().trimmed();
    kategori = tkKategoriAnahtari(e.tur());
    tumGun = e.tumGun();
    const auto gun = e.baslangicGunu();
    baslangic = gun ? gun->date() : bugun;
    const QString bs = e.baslangicSaati();
    // An event without a time still gets 09:00, and 10:00 for the end, so the fields hold
    // something usable if "all day" is switched off.
    baslangicSaati = bs.isEmpty() ? QStringLiteral("09:00") : bs;
    bitisVar = e.bitisVar();
    // An event that has an end but no readable end date ends on its start day.
    if (const auto g = gunOku(e.bitisTarihi()))
        bitis = *g;
    else if (bitisVar)
        bitis = baslangic;
    else
        bitis.reset();
    const QString es = e.bitisSaati();
    bitisSaati = es.isEmpty() ? QStringLiteral("10:00") : es;
    tekrar = e.tekrar();
    tekrarBitis = gunOku(e.tekrarBitis());
    gorunurluk = e.gorunurluk();
    const auto sistem = e.sistemHatirlatmasi();
    // An event without a system reminder is shown as offset 0, the same value tkGovdeUygulandi
    // assumes for it.
    sistemDk = sistem ? tkHatirlatmaSinirla(sistem->dakikaOnce()) : 0;
    ekler.clear();
    for (const TkHatirlatma &h : e.ekHatirlatmalar())
        ekler << TkEkSatir{.kanal = h.kanal(), .dakika = h.dakikaOnce()};
    // Left over from an earlier prefill, these would otherwise keep overriding the type, colour
    // and priority in yeniGovde.
    hazirTur.reset();
    hazirRenk.reset();
    hazirOncelik.reset();
    ilkAniAl();
}

// Restores the form from a request body. Keys missing from it leave their fields alone, but the
// extra reminders are replaced as a whole; a row without a channel becomes "panel", one without
// minutes 30.
void EtkinlikFormuDurumu::govdedenDoldur(const Json &govde) {
    if (!govde.is_object())
        return;
    hazirDoldur(govde);
    ekler.clear();
    if (govde.contains("reminders") && govde["reminders"].is_array())
        for (const Json &r : govde["reminders"])
            ekler << TkEkSatir{
                .kanal = metin(r, "channel").isEmpty() ? QStringLiteral("panel") : metin(r, "channel"),
                .dakika = r.is_object() && r.contains("minutes_before") ? tkSayi(r["minutes_before"]) : 30};
    ilkAniAl();
}

// Applies a default that may arrive after the form was filled, and returns true only when the
// value in the form changed. An existing event or a reminder already chosen is left alone.
bool EtkinlikFormuDurumu::varsayilanHatirlatmaUygula(qint64 dakika) {
    if (!yeni() || sistemSecildi)
        return false;
    const qint64 v = tkHatirlatmaSinirla(dakika);
    // The snapshot moves along, so the default does not look like an edit. With 0 in the form and
    // a default of 15 both become 15 and the call returns true; a second call with 15 returns
    // false.
    if (ilkDegerler.is_object() && ilkDegerler.contains("panel_reminder_minutes"))
        ilkDegerler["panel_reminder_minutes"] = v;
    if (v == sistemDk)
        return false;
    sistemDk = v;
    return true;
}

// Gives the hint only when a loaded event that was not private has been switched to private by
// someone the reply marks as not the owner.
QString EtkinlikFormuDurumu::gorunurlukYardimi() const {
    if (yeni() || !yuklenen || gorunurluk != QLatin1String("private") || yuklenen->ozel())
        return {};
    const Json &j = yuklenen->json();
    // Without the is_owner key nothing is known about ownership, so no hint is given.
    if (!j.contains("is_owner") || tkBayrak(j["is_owner"]))
        return {};
    return QStringLiteral("Etkinliği yalnız sahibi özel yapabilir.");
}

// Sets the point degisenler measures from, so it has to run after the fields are filled and before
// the user edits.
void EtkinlikFormuDurumu::ilkAniAl() {
    ilkDegerler = degerler();
    ilkKategori = kategori;
    eklerDokunuldu = false;
}

// Pulls an end that would now lie before the start along with it: end 12 May, new start 15 May
// gives end 15 May. A later end stays where it is.
void EtkinlikFormuDurumu::baslangicSec(const QDate &gun) {
    baslangic = gun;
    if (bitisVar && bitis && *bitis < gun)
        bitis = gun;
}

// Switching the end off also forgets its day and time, so switching it on again starts from the
// start day and 10:00.
void EtkinlikFormuDurumu::bitisAc(bool acik) {
    bitisVar = acik;
    if (acik) {
        if (!bitis)
            bitis = baslangic;
    } else {
        bitis.reset();
        bitisSaati = QStringLiteral("10:00");
    }
}

// Trims the texts and writes values that do not apply as null, so a trailing space, or an end time
// hidden by "all day", does not show up as a change.
Json EtkinlikFormuDurumu::degerler() const {
    Json d = Json::object();
    d["title"] = metinJson(baslik.trimmed());
    d["location"] = metinJson(konum.trimmed());
    d["description"] = metinJson(aciklama.trimmed());
    d["visibility"] = metinJson(gorunurluk);
    d["recurrence_type"] = metinJson(tekrar);
    d["recurrence_end"] = tekrar == QLatin1String("none") ? Json(nullptr) : gunJson(tekrarBitis);
    d["panel_reminder_minutes"] = sistemDk;
    d["start_date"] = metinJson(tkGunMetni(baslangic));
    d["start_time"] = tumGun ? Json(nullptr) : metinJson(baslangicSaati);
    d["end_date"] = bitisVar ? gunJson(bitis) : Json(nullptr);
    d["end_time"] = bitisVar && !tumGun ? metinJson(bitisSaati) : Json(nullptr);
    d["all_day"] = tumGun;
    return d;
}

// The keys are field names that tkHataAlani also returns, so both kinds of error can go to the
// same place. An empty map means the form may be sent.
QMap<QString, QString> EtkinlikFormuDurumu::dogrula() const {
    QMap<QString, QString> h;
    if (baslik.trimmed().isEmpty())
        h.insert(QStringLiteral("title"), QStringLiteral("Başlık zorunludur."));
    // An all-day event is compared from 00:00 to 23:59, so one that starts and ends on the same
    // day passes. With times, an end equal to the start passes too.
    if (bitisVar) {
        if (!bitis)
            h.insert(QStringLiteral("end"),
                     QStringLiteral("Bitiş tarihini seçin ya da \"Bitiş ekle\"yi kapatın."));
        else if (an(*bitis, bitisSaati, tumGun, true) < an(baslangic, baslangicSaati, tumGun, false))
            h.insert(QStringLiteral("end"), QStringLiteral("Bitiş, başlangıçtan önce olamaz."));
    }
    if (tekrar != QLatin1String("none") && tekrarBitis && *tekrarBitis < baslangic)
        h.insert(QStringLiteral("recurrence"),
                 QStringLiteral("Tekrar bitişi başlangıç tarihinden önce olamaz."));
    if (ekler.size() > kEnFazlaEkBildirim)
        h.insert(QStringLiteral("reminders"), QStringLiteral("En fazla 20 ek bildirim eklenebilir."));
    return h;
}

Json EtkinlikFormuDurumu::ekGovdesi() const {
    Json liste = Json::array();
    for (const TkEkSatir &s : ekler)
        liste.push_back(Json{{"channel", s.kanal.toStdString()}, {"minutes_before", s.dakika}});
    return liste;
}

QString EtkinlikFormuDurumu::kategoriRengiHex(const TkOzelRenkler &ozel) const {
    // An unknown category borrows the colour of "toplanti", so that key must exist in the category
    // table for the dereference below.
    auto k = tkKategoriBul(kategori);
    if (!k)
        k = tkKategoriBul(QStringLiteral("toplanti"));
    return takvimHex(takvimKategoriRengi(*k, ozel));
}

Json EtkinlikFormuDurumu::yeniGovde(const TkOzelRenkler &ozel) const {
    const Json d = degerler();
    // A prefilled type can be finer than what its category maps back to, so it is kept as long as
    // the category is untouched. Once the user picks another, type and colour both follow the new
    // category.
    const bool turKalir = hazirTur && kategori == ilkKategori;
    Json g = Json::object();
    // With secimli a null value is left out of the body; an all-day event without an end therefore
    // carries no start_time, end_date or end_time.
    const auto koy = [&](const char *k, bool secimli = false) {
        if (!secimli || !d[k].is_null())
            g[k] = d[k];
    };
    koy("title");
    koy("start_date");
    koy("start_time", true);
    koy("end_date", true);
    koy("end_time", true);
    koy("all_day");
    koy("location");
    koy("description");
    g["event_type"] = metinJson(turKalir ? *hazirTur : tkKategoriTuru(kategori));
    g["color"] = metinJson(turKalir && hazirRenk ? *hazirRenk : kategoriRengiHex(ozel));
    g["priority"] = metinJson(hazirOncelik.value_or(QStringLiteral("normal")));
    koy("visibility");
    koy("recurrence_type");
    koy("recurrence_end", true);
    koy("panel_reminder_minutes");
    g["reminders"] = ekGovdesi();
    return g;
}

// Builds a body of the changed parts alone; an empty object means there is nothing to save.
Json EtkinlikFormuDurumu::degisenler(const TkOzelRenkler &ozel) const {
    const Json d = degerler();
    const Json &ilk = ilkDegerler;
    // A key the snapshot lacks counts as changed, so a missing snapshot leads to sending more, not
    // less.
    const auto farkli = [&](const char *k) {
        return !ilk.contains(k) || ilk[k] != d[k];
    };
    Json g = Json::object();
    for (const char *k : {"title", "location", "description", "visibility", "panel_reminder_minutes"})
        if (farkli(k))
            g[k] = d[k];
    // Type and end of the repetition go together, as the end makes sense only with its type:
    // switching to "none" also sends a null end.
    if (farkli("recurrence_type") || farkli("recurrence_end")) {
        g["recurrence_type"] = d["recurrence_type"];
        g["recurrence_end"] = d["recurrence_end"];
    }
    // One changed time value sends all five: moving just the end from 10:00 to 11:00 also sends
    // the start, the end date and all_day.
    if (std::any_of(std::begin(kZaman), std::end(kZaman), farkli))
        for (const char *k : kZaman)
            g[k] = d[k];
    if (kategori != ilkKategori) {
        g["event_type"] = metinJson(tkKategoriTuru(kategori));
        g["color"] = metinJson(kategoriRengiHex(ozel));
    }
    // Decided by a flag and not by comparison, since degerler leaves the extra reminders out and
    // the snapshot holds nothing to compare them with.
    if (eklerDokunuldu)
        g["reminders"] = ekGovdesi();
    return g;
}

namespace {

// The extra reminders as (channel, minutes), sorted, so a server that lists them in its own order
// still matches.
QList<std::pair<QString, qint64>> ekCiftleri(const Json &liste) {
    QList<std::pair<QString, qint64>> c;
    if (liste.is_array())
        for (const Json &r : liste) {
            const QString k = metin(r, "channel");
            c << std::pair(k.isEmpty() ? QStringLiteral("panel") : k,
                           r.is_object() && r.contains("minutes_before") ? tkSayi(r["minutes_before"]) : 0);
        }
    // Duplicates are kept, so two equal reminders do not match a single one.
    std::sort(c.begin(), c.end());
    return c;
}

} // namespace

// Checks the keys the body contains and stops at the first difference. Keys not handled below
// count as matching, so an empty object gives true.
bool tkGovdeUygulandi(const Json &govde, const TkEtkinlik &e) {
    if (!govde.is_object())
        return false;
    const auto gun = [](const Json &v) {
        return v.is_null() ? QString() : tkGunMetni(tkMetin(v));
    };
    const auto saat = [](const Json &v) {
        return v.is_null() ? QString() : tkSaatKes(tkMetin(v));
    };
    for (auto it = govde.begin(); it != govde.end(); ++it) {
        const std::string &k = it.key();
        const Json &v = it.value();
        // Null has its own meaning per key: for start_time it fits an all-day event or one without
        // a start time, for end_date it requires an event without an end, and for end_time it fits
        // whatever the event has.
        bool ayni = true;
        if (k == "title")
            ayni = e.baslik().trimmed() == tkMetin(v).trimmed();
        else if (k == "location")
            ayni = e.konum().trimmed() == tkMetin(v).trimmed();
        else if (k == "description")
            ayni = e.aciklama().trimmed() == tkMetin(v).trimmed();
        else if (k == "visibility")
            ayni = e.gorunurluk() == tkMetin(v);
        else if (k == "recurrence_type")
            ayni = e.tekrar() == tkMetin(v);
        else if (k == "recurrence_end")
            ayni = tkGunMetni(e.tekrarBitis()) == gun(v);
        else if (k == "panel_reminder_minutes") {
            // No system reminder equals a requested offset of 0.
            const auto s = e.sistemHatirlatmasi();
            ayni = (s ? s->dakikaOnce() : 0) == tkSayi(v);
        } else if (k == "start_date")
            ayni = e.baslangicTarihi() == gun(v);
        else if (k == "start_time")
            ayni = v.is_null() ? e.tumGun() || e.baslangicSaati().isEmpty() : e.baslangicSaati() == saat(v);
        else if (k == "end_date")
            ayni = v.is_null() ? !e.bitisVar() : e.bitisVar() && e.bitisTarihi() == gun(v);
        else if (k == "end_time")
            ayni = v.is_null() || e.bitisSaati() == saat(v);
        else if (k == "all_day")
            ayni = e.tumGun() == tkBayrak(v);
        else if (k == "event_type")
            ayni = e.tur() == tkMetin(v);
        else if (k == "color")
            ayni = e.renkHam().trimmed().compare(tkMetin(v).trimmed(), Qt::CaseInsensitive) == 0;
        else if (k == "priority")
            ayni = e.oncelik() == tkMetin(v);
        else if (k == "reminders") {
            // The event's reminders are put back into JSON so that both sides pass through
            // ekCiftleri and get the same order and defaults.
            Json ekler = Json::array();
            for (const TkHatirlatma &h : e.ekHatirlatmalar())
                ekler.push_back(h.json());
            ayni = ekCiftleri(ekler) == ekCiftleri(v);
        }
        if (!ayni)
            return false;
    }
    return true;
}

// An empty text means the form is open for editing. The user's general right is tested before the
// event's own permission, so the broader reason is the one shown.
QString EtkinlikFormuDurumu::kilitNedeni(bool olusturabilir, bool duzenleyebilir) const {
    if (yeni())
        return olusturabilir ? QString() : QStringLiteral("Etkinlik oluşturma yetkiniz yok.");
    // An existing event that has not been loaded yet gives no reason, as its permission is not
    // known.
    if (!yuklenen)
        return {};
    if (!duzenleyebilir)
        return QStringLiteral("Etkinlikleri düzenleme yetkiniz yok; yalnız görüntüleyebilirsiniz.");
    if (!yuklenen->duzenlenebilir())
        return QStringLiteral("Bu etkinliği düzenleme yetkiniz yok.");
    return {};
}

} // namespace tarvix
