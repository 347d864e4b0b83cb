// The web store stand-in's answers: a panel row, an order's detail with its estimated profit, and
// its action data.
#include "demo_sunucu/moduller/eticaret/eticaret_ic.h"

#include <cmath>

namespace tarvix::demo::eticaret {

namespace {

// Also used for losses: a negative amount rounds at the half away from zero.
double kurus(double x) {
    return std::round(x * 100) / 100;
}

// Shared by panelSatiri and detay, so both send the carrier in the same shape.
Json kargoBilgisi(const Siparis &s) {
    return {{"secilen", std8(s.kargoSecilen)},
            {"firma", std8(s.kargoFirma)},
            {"firma_goster", s.firmaGoster ? 1 : 0}};
}

// Taken on the full amount paid, whatever was refunded: 289.90 at 2.49 gives 7.22. A full refund
// isn't looked at here; the callers set the commission to 0 for it.
double komisyon(const Siparis &s) {
    return s.posOdenen ? kurus(*s.posOdenen * s.posOran / 100) : 0;
}

double ygKargo(const Siparis &s) {
    double t = 0;
    for (const YenidenGonderim &y : s.yg)
        if (y.durum != u"iptal")
            t += y.bedel.value_or(0);
    return t;
}

// "hazirlaniyor" and any unknown text fall through to the last return, as in durumAdi; a new
// status needs a case in both.
const char *renk(const QString &durum) {
    if (durum == u"teslim")
        return "success";
    if (durum == u"kargoda")
        return "info";
    if (durum == u"iptal")
        return "danger";
    return "warning";
}

QString durumAdi(const QString &durum) {
    if (durum == u"kargoda")
        return QStringLiteral("Kargoya Verildi");
    if (durum == u"teslim")
        return QStringLiteral("Teslim Edildi");
    if (durum == u"iptal")
        return QStringLiteral("İptal Edildi");
    return QStringLiteral("Hazırlanıyor");
}

} // namespace

// Builds one list row. Status text and kind come from the iptal flag first, then from the table,
// and are empty for an unknown id.
Json panelSatiri(const Siparis &s) {
    const DurumTanimi *t = durumTanimi(s.durumId);
    Json pos = nullptr;
    // "pos" stays null without a card payment, which sets it apart from a payment of 0. With
    // 289.90 paid and 115.96 refunded, "kalan" is 173.94.
    if (s.posOdenen)
        pos = {{"odenen", *s.posOdenen},
               {"iade", s.posIade},
               {"kalan", kurus(*s.posOdenen - s.posIade)},
               {"komisyon", s.posTamIade ? 0.0 : komisyon(s)},
               {"oran", s.posOran},
               {"tam_iade", s.posTamIade}};
    Json yg = Json::array();
    // The geliver values win over those entered by hand. For a shipment by hand, "takip_url"
    // therefore carries a bare tracking number.
    for (const YenidenGonderim &y : s.yg)
        yg.push_back({{"ref", std8(y.ref)},
                      {"sebep_ad", std8(y.sebep)},
                      {"durum_ad", std8(durumAdi(y.durum))},
                      {"renk", renk(y.durum)},
                      {"firma", std8(y.glFirma.isEmpty() ? y.kargoFirma : y.glFirma)},
                      {"takip_url", std8(y.glTakipUrl.isEmpty() ? y.kargoTakip : y.glTakipUrl)}});
    // elleGider replaces the order's own shipping cost whenever it is set, even at 0, since
    // value_or tests for presence and not for size.
    return {{"id", s.id},
            {"siparis_no", std8(s.no)},
            {"siparis_tarih", std8(s.tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
            {"musteri", std8(s.musteri)},
            {"eposta", std8(s.eposta)},
            {"telefon", std8(s.telefon)},
            {"sehir", std8(s.sehir)},
            {"ilce", std8(s.ilce)},
            {"odeme_ad", std8(s.odeme)},
            {"kargo_takip", std8(s.takip)},
            {"durum",
             {{"etiket", s.iptal ? "İptal Edildi" : (t ? t->ad : "")},
              {"tur", s.iptal ? "cancel" : (t ? t->tur : "")}}},
            {"kargo_durum", std8(s.kargoDurum)},
            {"kargo_bilgi", kargoBilgisi(s)},
            {"ara_tutar", s.ara},
            {"kdv_tutar", s.kdv},
            {"kargo_tutar", s.kargo},
            {"kargo_gideri", s.elleGider.value_or(s.kargoGideri)},
            {"yg_kargo_gideri", ygKargo(s)},
            {"indirim_tutar", s.indirim},
            {"toplam_tutar", s.toplam},
            {"pos", pos},
            {"yeniden_gonderimler", yg}};
}

// Gathers the costs that detay subtracts. The goods' costs stay unrounded here and are rounded
// when sent, so small errors don't add up.
KarTahmini karTahmini(const Siparis &s) {
    KarTahmini t;
    for (const Kalem &k : s.kalemler) {
        // Counts lines, not pieces: a line of three pieces without a cost adds 1.
        if (k.maliyet < 0)
            ++t.maliyetsiz;
        else
            t.maliyet += k.maliyet * k.adet;
    }
    // A re-shipped item has only a title and a count, so its cost is looked up among the order's
    // lines. The break stops at the first line that has a cost; without it, a product that appears
    // on two lines would be counted twice.
    for (const YenidenGonderim &y : s.yg)
        for (const auto &[baslik, adet] : y.kalemler)
            for (const Kalem &k : s.kalemler)
                if (k.baslik == baslik && k.maliyet > 0 && y.durum != u"iptal") {
                    t.ygMaliyet += k.maliyet * adet;
                    break;
                }
    t.komisyon = s.posTamIade ? 0 : komisyon(s);
    t.kargoGider = s.elleGider.value_or(s.kargoGideri);
    t.ygKargo = ygKargo(s);
    // A percentage of the sum before tax: 1% of 450 is 4.5.
    t.stopaj = s.stopajOran > 0 ? kurus(s.ara * s.stopajOran / 100) : 0;
    return t;
}

// Uses the same order data as panelSatiri and adds the lines, the address and the profit estimate
// from karTahmini.
Json detay(const Siparis &s) {
    const DurumTanimi *t = durumTanimi(s.durumId);
    Json kalemler = Json::array();
    for (const Kalem &k : s.kalemler)
        kalemler.push_back({{"id", k.id},
                            {"adet", k.adet},
                            {"baslik", std8(k.baslik)},
                            {"stok_kodu", std8(k.stokKodu)},
                            {"varyant", std8(k.varyant)},
                            {"tutar", k.tutar}});
    Json yg = Json::array();
    for (const YenidenGonderim &y : s.yg) {
        Json kl = Json::array();
        for (const auto &[baslik, adet] : y.kalemler)
            kl.push_back({{"baslik", std8(baslik)}, {"adet", adet}});
        // A missing fee is sent as null, so it can be told from a fee of 0.
        Json g{{"id", y.id},
               {"ref", std8(y.ref)},
               {"sebep_ad", std8(y.sebep)},
               {"yontem", std8(y.yontem)},
               {"gl_firma", std8(y.glFirma)},
               {"kargo_firma", std8(y.kargoFirma)},
               {"kargo_takip", std8(y.kargoTakip)},
               {"durum", std8(y.durum)},
               {"gorunen", {{"ad", std8(durumAdi(y.durum))}}},
               {"gl_takip_url", std8(y.glTakipUrl)},
               {"kargo_bedeli", y.bedel ? Json(*y.bedel) : Json(nullptr)},
               {"kalemler", kl},
               {"bildirimler", y.bildirimler}};
        yg.push_back(std::move(g));
    }
    const KarTahmini m = karTahmini(s);
    // s.ara is without tax, so the goods' cost is divided by 1.2 to match. With an ara of 200, a
    // cost of 120, a commission of 7.22 and shipping of 50, the net is 200 - 100 - 7.22 - 50 =
    // 42.78.
    const double net =
        kurus(s.ara - m.maliyet / 1.2 - m.komisyon - m.kargoGider - m.ygKargo - m.ygMaliyet - m.stopaj);
    // When "bilinir" is false, some line has no cost and counts as 0, so the net shown is too
    // high. The margin is taken on the total paid (42.78 of 289.90 gives 14.76) and is 0 for a
    // total of 0. "kdv_farki" subtracts a sixth of the cost, the tax inside a price with 20% tax:
    // 20 out of 120.
    Json kar{{"bilinir", m.maliyetsiz == 0},
             {"net_kar", net},
             {"kar_marji", s.toplam > 0 ? kurus(net / s.toplam * 100) : 0.0},
             {"maliyet", kurus(m.maliyet)},
             {"komisyon", m.komisyon},
             {"kargo_gider", m.kargoGider},
             {"maliyeti_olmayan", m.maliyetsiz},
             {"komisyon_oran", s.posOran},
             {"yg_kargo", m.ygKargo},
             {"yg_maliyet", kurus(m.ygMaliyet)},
             {"stopaj", m.stopaj},
             {"stopaj_oran", s.stopajOran},
             {"komisyon_tanimsiz", s.posOdenen.has_value() && s.posOran <= 0},
             {"kargo_gider_kaynak", s.elleGider ? "elle" : (m.kargoGider > 0 ? "site" : "")},
             {"yg_adet", int(s.yg.size())},
             {"kdv_farki", s.kdvHesapli ? Json(kurus(s.kdv - m.maliyet / 6)) : Json(nullptr)}};
    // "durum_ad" and "sekme" both put the iptal flag before the status, so the two agree for a
    // cancelled order.
    return {{"siparis_no", std8(s.no)},
            {"siparis_tarih", std8(s.tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
            {"musteri", std8(s.musteri)},
            {"sehir", std8(s.sehir)},
            {"kargo_takip", std8(s.takip)},
            {"durum_ad", s.iptal ? "İptal Edildi" : (t ? t->ad : "")},
            {"odeme_ad", std8(s.odeme)},
            {"sekme", std8(sekmesi(s))},
            {"toplam_tutar", s.toplam},
            {"iptal", s.iptal},
            {"kargo_bilgi", kargoBilgisi(s)},
            {"telefon", std8(s.telefon)},
            {"eposta", std8(s.eposta)},
            {"ilce", std8(s.ilce)},
            {"adres", std8(s.adres)},
            {"ara_tutar", s.ara},
            {"indirim_tutar", s.indirim},
            {"kdv_tutar", s.kdv},
            {"kargo_tutar", s.kargo},
            {"kalemler", kalemler},
            {"kar", kar},
            {"yeniden_gonderimler", yg}};
}

// Gives the data for changing an order: every status on offer, the notes, and each line's state
// under the same ids that detay sends.
Json islem(const Siparis &s) {
    Json ds = Json::array();
    for (const DurumTanimi &t : durumlar())
        ds.push_back({{"id", t.id}, {"baslik", t.ad}});
    Json notlar = Json::array();
    // "tarih" goes out as stored, either epoch seconds or text.
    for (const Not &n : s.notlar)
        notlar.push_back({{"id", n.id},
                          {"icerik", std8(n.icerik)},
                          {"operator", std8(n.yazan)},
                          {"tarih", n.tarih},
                          {"open", n.acik ? 1 : 0}});
    Json kalemler = Json::array();
    for (const Kalem &k : s.kalemler)
        kalemler.push_back({{"id", k.id}, {"durum", std8(k.durum)}, {"iade_kilit", k.iadeKilit ? 1 : 0}});
    // "mevcut_durum" is the plain status id even for a cancelled order, so "iptal" has to be read
    // with it. The keys of "kalem_durumlari" must match the texts kept in Kalem::durum, or a
    // line's state has no name to show.
    return {{"mevcut_durum", s.durumId},
            {"iptal", s.iptal},
            {"iptal_aksiyon", s.iptalAksiyon ? 1 : 0},
            {"durumlar", ds},
            {"notlar", notlar},
            {"kalemler", kalemler},
            {"kalem_durumlari",
             {{"hazirlaniyor", "Hazırlanıyor"},
              {"kargoda", "Kargoya Verildi"},
              {"teslim", "Teslim Edildi"},
              {"iade", "İade Edildi"},
              {"iptal", "İptal Edildi"}}}};
}

} // namespace tarvix::demo::eticaret
