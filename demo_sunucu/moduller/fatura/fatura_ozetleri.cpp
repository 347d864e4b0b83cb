// The invoices as the reports add them up (demo_faturalar.h): read from "fatura/faturalar" at
// each call, so an invoice issued or cancelled through the routes shows in the next report. Other
// modules' sales invoices are issued into the same list, as "/faturalar/kes" issues.
#include "demo_sunucu/demo_faturalar.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/fatura/fatura_durumu.h"

namespace tarvix::demo::fatura {

namespace {

// A missing key or a value of another type reads as an empty text instead of throwing, so one odd
// invoice does not stop a report.
QString metin(const Json &f, const char *anahtar) {
    const auto it = f.find(anahtar);
    return it != f.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// A number stored as text counts as 0, as does a missing one.
double sayi(const Json &f, const char *anahtar) {
    const auto it = f.find(anahtar);
    return it != f.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Why the totals leave an invoice out, by its state.
QString kapsamDisi(const Json &f) {
    // The first reason that fits wins, so the order matters: a cancelled invoice in a foreign
    // currency is "iptal", not "doviz". An empty result means the invoice counts.
    const QString durum = metin(f, "durum_kodu").toUpper();
    if (durum == u"305")
        return QStringLiteral("iptal");
    if (durum == u"29" || durum == u"405")
        return QStringLiteral("hata");
    if (durum == u"10" || durum == u"20")
        return QStringLiteral("duzenlenmemis");
    // Tested before the approval's state: a rejection whose answer went to GİB has "yanit" set and
    // is "red", one kept inside the company falls through to "ic_red".
    if (durum == u"105" || metin(f, "yanit").toUpper() == u"REJECTED")
        return QStringLiteral("red");
    if (f.contains("onay") && f["onay"].is_object() && f["onay"].value("durum", "") == "REJECTED")
        return QStringLiteral("ic_red");
    const QString para = metin(f, "para_birimi").toUpper();
    // An invoice without a currency is taken as lira.
    if (!para.isEmpty() && para != u"TRY")
        return QStringLiteral("doviz");
    return {};
}

// It keeps a reference to the server's data and no copy of the invoices, so it must not outlive
// that data.
class FaturaOzetleri final : public DemoFaturalar {
public:
    FaturaOzetleri(DemoVeri &veri, std::shared_ptr<FaturaDurumu> d) : veri_(veri), d_(std::move(d)) {}

    std::optional<KesilenFatura> satisFaturasiKes(const SatisFaturasi &s) override {
        Json satirlar = Json::array();
        for (const SatisFaturasi::Kalem &k : s.kalemler)
            satirlar.push_back({{"name", std8(k.ad)},
                                {"qty", k.miktar},
                                {"unit", "ADET"},
                                {"unitPrice", k.birimFiyat},
                                {"vatRate", k.kdvOrani}});
        const Json taslak{
            {"tax_id", std8(s.vkn)},
            {"title", std8(s.unvan)},
            {"city", std8(s.il)},
            {"district", std8(s.ilce)},
            {"address", std8(s.adres)},
            {"invoice_date", ""},
            {"note", std8(s.siparisNo.isEmpty() ? QString() : QStringLiteral("Sipariş ") + s.siparisNo)},
            {"lines", satirlar}};
        // The marketplace is written through the returned reference after issuing, and the id,
        // number and type handed back are read from the same invoice.
        Json &f = gidenFaturaKes(*d_, veri_, taslak);
        f["pazaryeri"] = std8(s.kaynak);
        return KesilenFatura{fTam(f, "id"), fMetin(f, "no"), fMetin(f, "belge_tipi")};
    }

    // Invoices left out of the totals are still returned, with the reason in kapsamDisi; the
    // caller decides what to add up. Entries that are not objects are skipped.
    QList<DemoFaturaOzeti> ozetler() const override {
        QList<DemoFaturaOzeti> l;
        const Json &liste = veri_.belge(QString::fromLatin1(kBelge));
        if (!liste.is_array())
            return l;
        l.reserve(qsizetype(liste.size()));
        for (const Json &f : liste) {
            if (!f.is_object())
                continue;
            DemoFaturaOzeti o;
            // The type is tested before get, which would throw on a null or a text; such an id
            // becomes 0.
            o.id = f.value("id", Json(0)).is_number() ? f.value("id", Json(0)).get<qint64>() : 0;
            // The first ten characters are the day, so a time after it does no harm; an unreadable
            // day gives an invalid date.
            o.tarih = QDate::fromString(metin(f, "tarih").left(10), Qt::ISODate);
            // Outgoing is the default: only "gelen" or "alis" makes an invoice incoming.
            o.giden = metin(f, "yon") != u"gelen" && metin(f, "tur") != u"alis";
            o.kapsamDisi = kapsamDisi(f);
            o.matrah = sayi(f, "matrah");
            o.kdv = sayi(f, "kdv");
            // A stored total wins even if it is 0. Without one, 100 net and 20 VAT give 120.
            o.brut = f.contains("tutar") ? sayi(f, "tutar") : o.matrah + o.kdv;
            o.cariId =
                f.value("cari_id", Json(0)).is_number() ? f.value("cari_id", Json(0)).get<qint64>() : 0;
            o.no = metin(f, "no");
            o.unvan = f.contains("karsi") && f["karsi"].is_object() ? metin(f["karsi"], "unvan") : QString();
            if (const QString para = metin(f, "para_birimi").toUpper(); !para.isEmpty())
                o.paraBirimi = para;
            // Only the boolean true counts as paid, not 1 or a text.
            o.odendi = f.value("odendi", Json(false)) == Json(true);
            l.append(o);
        }
        return l;
    }

    Donem donem(const QDate &bas, const QDate &bit) override { return faturaDonemi(veri_, *d_, bas, bit); }

    // The same function serves the counter's route, so both give the same number for the same
    // user.
    Onaylar onaylar(const DemoIstek &istek, int enFazla) override { return onayOzeti(veri_, istek, enFazla); }

private:
    DemoVeri &veri_;
    std::shared_ptr<FaturaDurumu> d_;
};

} // namespace

// The server shares ownership of the object, which in turn reads the server's own data.
void ozetleriKoy(DemoSunucu &sunucu, std::shared_ptr<FaturaDurumu> d) {
    sunucu.faturalarKoy(std::make_shared<FaturaOzetleri>(sunucu.veri(), std::move(d)));
}

} // namespace tarvix::demo::fatura
