// The invoices as the reports add them up (demo_faturalar.h): read from "fatura/faturalar" at
// each call, so an invoice issued or cancelled through the routes shows in the next report.
#include "demo_sunucu/demo_faturalar.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/fatura/fatura_durumu.h"

namespace tarvix::demo::fatura {

namespace {

QString metin(const Json &f, const char *anahtar) {
    const auto it = f.find(anahtar);
    return it != f.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

double sayi(const Json &f, const char *anahtar) {
    const auto it = f.find(anahtar);
    return it != f.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Why the totals leave an invoice out, by its state.
QString kapsamDisi(const Json &f) {
    const QString durum = metin(f, "durum_kodu").toUpper();
    if (durum == u"305")
        return QStringLiteral("iptal");
    if (durum == u"29" || durum == u"405")
        return QStringLiteral("hata");
    if (durum == u"10" || durum == u"20")
        return QStringLiteral("duzenlenmemis");
    if (durum == u"105" || metin(f, "yanit").toUpper() == u"REJECTED")
        return QStringLiteral("red");
    if (f.contains("onay") && f["onay"].is_object() && f["onay"].value("durum", "") == "REJECTED")
        return QStringLiteral("ic_red");
    const QString para = metin(f, "para_birimi").toUpper();
    if (!para.isEmpty() && para != u"TRY")
        return QStringLiteral("doviz");
    return {};
}

class FaturaOzetleri final : public DemoFaturalar {
public:
    explicit FaturaOzetleri(const DemoVeri &veri) : veri_(veri) {}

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
            o.id = f.value("id", Json(0)).is_number() ? f.value("id", Json(0)).get<qint64>() : 0;
            o.tarih = QDate::fromString(metin(f, "tarih").left(10), Qt::ISODate);
            o.giden = metin(f, "yon") != u"gelen" && metin(f, "tur") != u"alis";
            o.kapsamDisi = kapsamDisi(f);
            o.matrah = sayi(f, "matrah");
            o.kdv = sayi(f, "kdv");
            o.brut = f.contains("tutar") ? sayi(f, "tutar") : o.matrah + o.kdv;
            o.cariId =
                f.value("cari_id", Json(0)).is_number() ? f.value("cari_id", Json(0)).get<qint64>() : 0;
            o.no = metin(f, "no");
            o.unvan = f.contains("karsi") && f["karsi"].is_object() ? metin(f["karsi"], "unvan") : QString();
            if (const QString para = metin(f, "para_birimi").toUpper(); !para.isEmpty())
                o.paraBirimi = para;
            o.odendi = f.value("odendi", Json(false)) == Json(true);
            l.append(o);
        }
        return l;
    }

private:
    const DemoVeri &veri_;
};

} // namespace

void ozetleriKoy(DemoSunucu &sunucu) {
    sunucu.faturalarKoy(std::make_shared<FaturaOzetleri>(sunucu.veri()));
}

} // namespace tarvix::demo::fatura
