#include "app/ekranlar/personel/cihaz_formu.h"

#include <QHostAddress>

namespace tarvix {

CihazFormVerisi CihazFormVerisi::doldur(const PersonelCihazi &c) {
    CihazFormVerisi v;
    v.id = c.id;
    v.ad = c.ad;
    if (!c.tur.isEmpty())
        v.tur = c.tur;
    v.seriNo = c.seriNo;
    v.ip = c.ip;
    if (!c.durum.isEmpty())
        v.durum = c.durum;
    v.notlar = c.notlar;
    return v;
}

QHash<QString, QString> CihazFormVerisi::dogrula() const {
    QHash<QString, QString> hatalar;
    if (ad.trimmed().isEmpty())
        hatalar.insert(QStringLiteral("ad"), QStringLiteral("Cihaz adı zorunludur."));
    const QString adres = ip.trimmed();
    // QHostAddress alone also takes a bare number ("3") or a short form ("10.1") as IPv4; an
    // address typed into the form has its four parts or is IPv6.
    QHostAddress h;
    const bool okundu = h.setAddress(adres);
    const bool gecerli = okundu && (h.protocol() == QAbstractSocket::IPv6Protocol ? adres.contains(u':')
                                                                                  : adres.count(u'.') == 3);
    if (!adres.isEmpty() && !gecerli)
        hatalar.insert(QStringLiteral("ip"), QStringLiteral("Geçerli bir IP adresi girin."));
    return hatalar;
}

Json CihazFormVerisi::govde() const {
    const auto s = [](const QString &m) {
        return m.trimmed().toStdString();
    };
    return Json{{"ad", s(ad)}, {"tur", s(tur)},     {"seri_no", s(seriNo)},
                {"ip", s(ip)}, {"durum", s(durum)}, {"notlar", s(notlar)}};
}

} // namespace tarvix
