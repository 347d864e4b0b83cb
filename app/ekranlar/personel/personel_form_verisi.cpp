#include "app/ekranlar/personel/personel_form_verisi.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_hata.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

std::optional<QDate> gunu(const QString &metin) {
    const std::optional<QDateTime> t = crTarihOku(metin);
    return t ? std::optional(t->date()) : std::nullopt;
}

QString bosluksuz(const QString &metin) {
    QString s;
    s.reserve(metin.size());
    for (const QChar c : metin)
        if (!c.isSpace())
            s += c;
    return s;
}

std::string m(const QString &s) {
    return s.trimmed().toStdString();
}

std::string gun(const std::optional<QDate> &g) {
    return g ? prGun(*g).toStdString() : std::string();
}

} // namespace

PersonelFormVerisi PersonelFormVerisi::doldur(const std::optional<PersonelKarti> &kart,
                                              const PersonelIzinleri &izin) {
    PersonelFormVerisi v;
    // For a new person the salary right alone decides; a card the server marks hidden stays hidden.
    v.kvkk = izin.maas && (!kart || !kart->kvkkGizli);
    if (!kart)
        return v;
    const PersonelSatiri &s = kart->satir;
    v.id = s.id;
    v.hesapli = s.userId.has_value();
    v.ad = s.ad;
    v.soyad = s.soyad;
    v.eposta = s.eposta;
    v.telefon = s.telefon;
    v.sicilNo = s.sicilNo;
    v.iseGiris = gunu(s.iseGiris);
    v.istenCikis = gunu(s.istenCikis);
    v.departmanId = s.departmanId;
    v.pozisyonId = s.pozisyonId;
    v.acilDurum = kart->acilDurum;
    v.notlar = kart->notlar;
    if (v.kvkk) {
        v.tcNo = kart->tcNo;
        v.iban = kart->iban;
        v.dogumTarihi = gunu(kart->dogumTarihi);
        v.adres = kart->adres;
    }
    return v;
}

PrAlanHatalari PersonelFormVerisi::dogrula() const {
    PrAlanHatalari h;
    if (!hesapli) {
        if (ad.trimmed().isEmpty())
            h.append({QStringLiteral("ad"), QStringLiteral("Ad zorunludur.")});
        if (soyad.trimmed().isEmpty())
            h.append({QStringLiteral("soyad"), QStringLiteral("Soyad zorunludur.")});
        static const QRegularExpression kEposta(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
        if (const QString e = eposta.trimmed(); !e.isEmpty() && !kEposta.match(e).hasMatch())
            h.append({QStringLiteral("eposta"), QStringLiteral("Geçerli bir e-posta girin.")});
    }
    if (kvkk) {
        static const QRegularExpression kOnBirHane(QStringLiteral("^[0-9]{11}$"));
        if (const QString tc = bosluksuz(tcNo); !tc.isEmpty() && !kOnBirHane.match(tc).hasMatch())
            h.append({QStringLiteral("tc_no"), QStringLiteral("TC kimlik no 11 haneli olmalı.")});
    }
    return h;
}

Json PersonelFormVerisi::govde() const {
    Json g = Json::object();
    if (!hesapli) {
        g["ad"] = m(ad);
        g["soyad"] = m(soyad);
        g["eposta"] = m(eposta);
        g["telefon"] = m(telefon);
    }
    g["sicil_no"] = m(sicilNo);
    g["ise_giris"] = gun(iseGiris);
    if (id)
        g["isten_cikis"] = gun(istenCikis);
    g["departman_id"] = departmanId.value_or(0);
    g["pozisyon_id"] = pozisyonId.value_or(0);
    g["notlar"] = m(notlar);
    g["acil_durum"] = m(acilDurum);
    // Personal data only with the right: a field filled some other way never reaches the body.
    if (kvkk) {
        g["tc_no"] = bosluksuz(tcNo).toStdString();
        g["iban"] = bosluksuz(iban).toUpper().toStdString();
        g["dogum_tarihi"] = gun(dogumTarihi);
        g["adres"] = m(adres);
    }
    return g;
}

PrAlanHatalari prFormHatalari(const PersonelHata &hata) {
    PrAlanHatalari h;
    for (auto [alan, metin] : hata.hatalar())
        h.append({alan == u"sicil" ? QStringLiteral("sicil_no") : alan, metin});
    return h;
}

} // namespace tarvix
