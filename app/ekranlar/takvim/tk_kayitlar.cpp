#include "app/ekranlar/takvim/tk_kayitlar.h"

#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

Json tkVeri(const Json &zarf) {
    return tkM(azAlan(zarf, "data"));
}

QString tkMesaj(const Json &zarf) {
    return tkMetin(azAlan(zarf, "message")).trimmed();
}

qint64 TkSarili::id() const {
    return tkSayi(azAlan(json_, "id"));
}

TkUlke TkUlke::jsondan(const Json &v) {
    return TkUlke{.kod = tkMetin(azAlan(v, "code")).trimmed().toUpper(),
                  .ad = tkMetin(azAlan(v, "name")).trimmed()};
}

QString TkAiOneri::tur() const {
    const QString t = tkMetin(azAlan(json_, "suggestion_type")).trimmed();
    return t.isEmpty() ? tkMetin(azAlan(json_, "type")).trimmed() : t;
}

QString TkAiOneri::baslik() const {
    return tkMetin(azAlan(json_, "title")).trimmed();
}

QString TkAiSonuc::eylem() const {
    return tkMetin(azAlan(veri, "action"));
}

std::optional<TkEtkinlik> TkAiSonuc::etkinlik() const {
    const Json &e = azAlan(veri, "event");
    if (!e.is_object())
        return std::nullopt;
    return TkEtkinlik(e);
}

QString TkAiSonuc::tarih() const {
    return tkGunMetni(tkMetin(azAlan(veri, "date")));
}

TkSayfaBasi TkSayfaBasi::oku(const Json &veri) {
    TkSayfaBasi b;
    b.satirlar = tkL(azAlan(veri, "rows"));
    const Json &toplam = azAlan(veri, "total");
    b.toplam = toplam.is_null() ? b.satirlar.size() : tkSayi(toplam);
    const qint64 sayfa = tkSayi(azAlan(veri, "page"));
    b.sayfa = sayfa <= 0 ? 1 : sayfa;
    const qint64 boy = tkSayi(azAlan(veri, "per_page"));
    b.sayfaBasina = boy <= 0 ? 25 : boy;
    const Json &ozet = azAlan(veri, "summary");
    if (ozet.is_object())
        for (auto it = ozet.begin(); it != ozet.end(); ++it)
            b.ozet.insert(QString::fromStdString(it.key()), tkSayi(it.value()));
    return b;
}

} // namespace tarvix
