/*
 * Holds what the payment form knows, apart from its widgets: it fills the values, offers the
 * choices, checks them and writes the request body. A form starts with yeni() or duzenlenen(),
 * which both make sure there is an item list and a state list to choose from. Before a save
 * hatalar() is asked first, and govde() is meant for values without refusals. govdedenDoldur()
 * goes the other way and puts a body that was already sent back into the form. The keys in those
 * two functions must therefore stay the same.
 */
#include "app/ekranlar/dijital/odeme/dj_odeme_formu_durumu.h"

#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/dj_tutar.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// Used when the server sends no item list. The first entry matters, because a new form preselects
// it.
const DjSozluk &yerlesikKalemler() {
    static const DjSozluk k{{QStringLiteral("aylik_hizmet_bedeli"), QStringLiteral("Aylık Hizmet Bedeli")},
                            {QStringLiteral("reklam_butcesi"), QStringLiteral("Reklam Bütçesi")},
                            {QStringLiteral("yonetim_ucreti"), QStringLiteral("Yönetim Ücreti")},
                            {QStringLiteral("diger"), QStringLiteral("Diğer")}};
    return k;
}

// The states a user can choose. "yok", which the pill also knows, is left out because it stands
// for having no record.
const DjSozluk &yerlesikDurumlar() {
    static const DjSozluk d{{QStringLiteral("bekliyor"), QStringLiteral("Bekliyor")},
                            {QStringLiteral("tahsil_edildi"), QStringLiteral("Tahsil Edildi")},
                            {QStringLiteral("gecikti"), QStringLiteral("Gecikti")},
                            {QStringLiteral("iptal"), QStringLiteral("İptal")}};
    return d;
}

bool iceriyor(const DjSozluk &s, const QString &kod) {
    return std::any_of(s.cbegin(), s.cend(), [&kod](const auto &p) { return p.first == kod; });
}

std::string s8(const QString &m) {
    return m.toStdString();
}

} // namespace

DjOdemeFormuDurumu DjOdemeFormuDurumu::yeni(DjSozluk durumlar, DjSozluk kalemler,
                                            QList<DjCariSecenek> musteriler, qint64 cariId, QDate bugun) {
    DjOdemeFormuDurumu d;
    d.kalemler = kalemler.isEmpty() ? yerlesikKalemler() : std::move(kalemler);
    d.durumlar = durumlar.isEmpty() ? yerlesikDurumlar() : std::move(durumlar);
    d.musteriler = std::move(musteriler);
    d.bugun = bugun;
    // 0 means no client chosen: it matches the "Müşteri seçin" entry, and hatalar() refuses it.
    d.cariId = cariId >= 1 ? cariId : 0;
    d.kalem = d.kalemler.value(0).first;
    // A new payment starts with the current month as its period and no due date. The collection
    // day is preset too, but it is sent only once the state is "tahsil_edildi".
    d.donemAy = bugun.month();
    d.donemYil = bugun.year();
    d.tahsilat = bugun;
    return d;
}

DjOdemeFormuDurumu DjOdemeFormuDurumu::duzenlenen(DjSozluk durumlar, DjSozluk kalemler,
                                                  QList<DjCariSecenek> musteriler, const DjOdeme &m,
                                                  QDate bugun) {
    // The item list is withheld from yeni() because it is needed below, where the record's own
    // item may have to be worked into it.
    DjOdemeFormuDurumu d = yeni(std::move(durumlar), {}, std::move(musteriler), m.cariId, bugun);
    // Has to be noted before the move on the next line empties kalemler.
    const bool sunucudan = !kalemler.isEmpty();
    d.kalemler = sunucudan ? std::move(kalemler) : yerlesikKalemler();
    // A code the dictionary lacks is listed under the record's own label and stays chosen; a
    // built-in code keeps its place and takes that label.
    if (!m.odemeKalemi.isEmpty() && !(sunucudan && iceriyor(d.kalemler, m.odemeKalemi))) {
        // Asked without the dictionary, so the name comes from the record, the built-in table or
        // the code. A code "seo" without a label is appended as "seo" under its own name.
        const QString ad = djOdemeKalemAdi(m);
        auto it = std::find_if(d.kalemler.begin(), d.kalemler.end(),
                               [&m](const auto &p) { return p.first == m.odemeKalemi; });
        if (it != d.kalemler.end())
            it->second = ad;
        else
            d.kalemler.append({m.odemeKalemi, ad});
    }
    d.mevcut = m;
    d.cariId = m.cariId;
    // Falls back to the first item when the record has no code, so the choice is an entry of the
    // list.
    d.kalem = iceriyor(d.kalemler, m.odemeKalemi) ? m.odemeKalemi : d.kalemler.value(0).first;
    d.tutar = m.tutar > 0 ? djTutarMetni(m.tutar) : QString();
    // Clamped while still 64 bits wide, then narrowed: 13 becomes 12 and -1 becomes 0, which means
    // no period.
    d.donemAy = int(std::clamp<qint64>(m.donemAy, 0, 12));
    // Years up to 2000, including the 0 stored for a payment without a period, give the current
    // year, so the year box has a usable value if a period is chosen later.
    d.donemYil = m.donemYil > 2000 ? int(m.donemYil) : bugun.year();
    if (const std::optional<QDateTime> v = tarihOku(m.vadeTarihi))
        d.vade = v->date();
    // A state missing from the list is shown as "bekliyor", and a save then sends that.
    d.durum = iceriyor(d.durumlar, m.durum) ? m.durum : QStringLiteral("bekliyor");
    const std::optional<QDateTime> t = tarihOku(m.tahsilatTarihi);
    d.tahsilat = t ? t->date() : bugun;
    d.fatura = m.faturaKesildi;
    d.notlar = m.tahsilatNotlari;
    return d;
}

QList<std::pair<qint64, QString>> DjOdemeFormuDurumu::musteriSecenekleri() const {
    QList<std::pair<qint64, QString>> l{{0, QStringLiteral("Müşteri seçin")}};
    QList<qint64> gorulen;
    for (const DjCariSecenek &c : musteriler) {
        // Ids of 0 or less would clash with the placeholder entry, and a repeated client keeps its
        // first name.
        if (c.id <= 0 || gorulen.contains(c.id))
            continue;
        gorulen << c.id;
        l.append({c.id, c.ad.isEmpty() ? QStringLiteral("Cari #%1").arg(c.id) : c.ad});
    }
    // An edited payment's client may be missing from the list sent; without this entry the form
    // could not show the current choice.
    if (mevcut && mevcut->cariId > 0 && !gorulen.contains(mevcut->cariId)) {
        const QString ad = mevcut->cariAdi.trimmed();
        l.append({mevcut->cariId, ad.isEmpty() ? QStringLiteral("Cari #%1").arg(mevcut->cariId) : ad});
    }
    return l;
}

QList<int> DjOdemeFormuDurumu::yillar() const {
    QList<int> l;
    for (int y = bugun.year() - 3; y <= bugun.year() + 2; ++y)
        l << y;
    // In 2025 the list runs from 2022 to 2027. An older payment's 2019 is appended at the end,
    // which is why the list is sorted afterwards.
    if (!l.contains(donemYil))
        l << donemYil;
    std::sort(l.begin(), l.end());
    return l;
}

std::optional<double> DjOdemeFormuDurumu::tutarOku(const QString &metin) {
    return dpxSayiOku(metin, djTutarKurali());
}

QString DjOdemeFormuDurumu::tutarOkunusu(const QString &metin) {
    return djTutarOkunusu(metin);
}

QList<std::pair<QString, QString>> DjOdemeFormuDurumu::hatalar() const {
    QList<std::pair<QString, QString>> h;
    if (cariId <= 0)
        h.append({QStringLiteral("cari_id"), QStringLiteral("Ödeme kaydının ait olduğu müşteriyi seçin.")});
    // Gives at most one message for the amount: a refusal with its own reason comes first, and the
    // general one covers text that does not read, zero and negatives. The negated comparison also
    // catches a NaN.
    if (const std::optional<QString> red = djTutarRed(tutar))
        h.append({QStringLiteral("tutar"), *red});
    else if (const std::optional<double> t = tutarOku(tutar); !t || !(*t > 0))
        h.append({QStringLiteral("tutar"), QStringLiteral("Tutar sıfırdan büyük olmalı.")});
    // The day is ignored for other states, because govde() does not send it then.
    if (tahsilMi() && (!tahsilat.isValid() || tahsilat > bugun))
        h.append(
            {QStringLiteral("tahsilat_tarihi"), QStringLiteral("Tahsilat tarihi bugünden sonra olamaz.")});
    return h;
}

Json DjOdemeFormuDurumu::govde() const {
    Json g = Json::object();
    // The missing "id" is what marks the body as a new payment when its outcome is later looked up
    // by its values.
    if (mevcut)
        g["id"] = mevcut->id;
    g["cari_id"] = cariId;
    g["odeme_kalemi"] = s8(kalem);
    g["tutar"] = tutarOku(tutar).value_or(0);
    g["donem_ay"] = donemAy;
    // Without a month the year is sent as 0, whatever the year box still holds.
    g["donem_yil"] = donemAy > 0 ? donemYil : 0;
    g["vade_tarihi"] = vade ? s8(tarihAnahtari(*vade)) : std::string();
    if (tahsilMi())
        g["tahsilat_tarihi"] = s8(tarihAnahtari(tahsilat));
    g["durum"] = s8(durum);
    // Sent as a number: the read-back takes this field through a reader that counts a JSON boolean
    // as 0.
    g["fatura_kesildi_mi"] = fatura ? 1 : 0;
    // Trimmed here because the later comparison trims the stored note but not the one in the body.
    g["tahsilat_notlari"] = s8(notlar.trimmed());
    return g;
}

void DjOdemeFormuDurumu::govdedenDoldur(const Json &g) {
    if (!g.is_object())
        return;
    cariId = qint64(djGovdeSayisi(g, "cari_id"));
    if (const QString k = djGovdeMetni(g, "odeme_kalemi"); !k.isEmpty()) {
        // An item the list lacks is added under its code, so the restored choice can be displayed.
        if (!iceriyor(kalemler, k))
            kalemler.append({k, k});
        kalem = k;
    }
    tutar = djGovdeSayisi(g, "tutar") > 0 ? djTutarMetni(djGovdeSayisi(g, "tutar")) : QString();
    donemAy = std::clamp(int(djGovdeSayisi(g, "donem_ay")), 0, 12);
    // A body without a period carries the year 0; skipping it keeps the year the form already had.
    if (donemAy > 0)
        donemYil = int(djGovdeSayisi(g, "donem_yil"));
    // An empty or unreadable text gives an invalid date, which clears the due date. The collection
    // day below differs: it keeps its old value in that case.
    const QDate v = QDate::fromString(djGovdeMetni(g, "vade_tarihi"), Qt::ISODate);
    vade = v.isValid() ? std::optional<QDate>(v) : std::nullopt;
    if (const QString d = djGovdeMetni(g, "durum"); !d.isEmpty())
        durum = d;
    if (const QDate t = QDate::fromString(djGovdeMetni(g, "tahsilat_tarihi"), Qt::ISODate); t.isValid())
        tahsilat = t;
    fatura = djGovdeSayisi(g, "fatura_kesildi_mi") != 0;
    notlar = djGovdeMetni(g, "tahsilat_notlari");
}

QString DjOdemeFormuDurumu::kalemAdi() const {
    for (const auto &[kod, ad] : kalemler)
        if (kod == kalem)
            return ad.isEmpty() ? kod : ad;
    return kalem;
}

// With today in 2025 both ranges start on 1 January 2019; a due date may go up to 31 December
// 2030, a collection day up to today.
std::pair<QDate, QDate> djOdemeTarihAraligi(const QDate &bugun, bool tahsilat) {
    const QDate enAz(bugun.year() - 6, 1, 1);
    return {enAz, tahsilat ? bugun : QDate(bugun.year() + 5, 12, 31)};
}

} // namespace tarvix
