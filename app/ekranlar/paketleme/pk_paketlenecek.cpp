#include "app/ekranlar/paketleme/pk_paketlenecek.h"

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/paketleme/pk_okuyucular.h"
#include "app/tarvix_shared/core/json.h"

namespace tarvix {

namespace {

const Json &alan(const Json &m, const char *ad) {
    static const Json bos;
    if (!m.is_object())
        return bos;
    const auto it = m.find(ad);
    return it == m.end() ? bos : *it;
}

QString yazi(const Json &m, const char *ad) {
    return pkS(alan(m, ad));
}

} // namespace

Paketlenecek Paketlenecek::fromJson(const Json &m) {
    Paketlenecek p{.pazaryeri = yazi(m, "pazaryeri"),
                   .kanalAdi = yazi(m, "kanal_adi"),
                   .siparisNo = yazi(m, "siparis_no"),
                   .alici = yazi(m, "alici"),
                   .paketleme = yazi(m, "paketleme"),
                   .kargoFirma = yazi(m, "kargo_firma").trimmed(),
                   .kalemSayisi = pkI(alan(m, "kalem_sayisi")),
                   .adetToplam = pkI(alan(m, "adet_toplam")),
                   .tekrarSayisi = pkI(alan(m, "tekrar_sayisi")),
                   .hediyePaketi = glB(alan(m, "hediye_paketi")),
                   .yurtDisi = glB(alan(m, "yurt_disi")),
                   .yurtDisiUlke = yazi(m, "yurt_disi_ulke").trimmed()};
    for (const Json &g : pkL(alan(m, "gorseller")))
        p.gorseller << pkS(alan(g, "url")).trimmed();
    return p;
}

PaketlenecekListesi PaketlenecekListesi::fromJson(const Json &m) {
    PaketlenecekListesi l{.toplam = pkI(alan(m, "toplam")), .tekrarAcik = glB(alan(m, "tekrar_acik"))};
    for (const Json &o : pkL(alan(m, "ogeler")))
        l.ogeler << Paketlenecek::fromJson(o);
    return l;
}

} // namespace tarvix
