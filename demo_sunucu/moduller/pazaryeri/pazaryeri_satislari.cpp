// The marketplace orders as the home page adds them up (demo_satislar.h): the month's turnover as
// the orders tab's summary sums it (the lines of the orders that were neither cancelled nor
// returned), and each channel's orders of today, those waiting for shipment (new or being
// prepared, as the operations summary counts them) and of the last 30 days. The profit board
// counts the same orders with the same amounts (karSatislari); the reports take a channel's order
// turnover of a period as its order list shows the orders (siparisCirosu).
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/pazaryeri/pazaryeri_durumu.h"

#include <cmath>

namespace tarvix::demo::pazaryeri {

namespace {

// A waiting order older than this is late for its shipment.
constexpr qint64 kKritikSaniye = 48 * 3600;

class Satislar final : public DemoSatislar {
public:
    Satislar(std::function<Durum *()> durum, QStringList kanallar, bool siparisTutari, QString yol,
             std::function<QString(Durum &, const QString &)> yeni)
        : durum_(std::move(durum)), kanallar_(std::move(kanallar)), siparisTutari_(siparisTutari),
          yol_(std::move(yol)), yeni_(std::move(yeni)) {}

    DemoToplam donem(const QDate &bas, const QDate &bit) override {
        DemoToplam t;
        if (const Durum *d = durum_())
            for (const QString &kanal : kanallar_)
                topla(*d, kanal, bas, bit, t);
        return t;
    }

    QList<std::pair<QString, DemoKanalSayilari>> kanallar() override {
        QList<std::pair<QString, DemoKanalSayilari>> l;
        const Durum *d = durum_();
        if (!d)
            return l;
        const QDateTime simdi = demoSimdi();
        const QDate bugun = simdi.date();
        for (const QString &kanal : kanallar_) {
            DemoKanalSayilari k;
            for (const Siparis &s : d->kanalSiparisleri(kanal)) {
                const QDate gun = s.tarih.date();
                k.bugun += gun == bugun;
                k.son30 += gun > bugun.addDays(-30) && gun <= bugun;
                if (s.durum == u"yeni" || s.durum == u"hazirlaniyor") {
                    ++k.bekleyen;
                    k.kritik += s.tarih.secsTo(simdi) > kKritikSaniye;
                }
            }
            topla(*d, kanal, QDate(bugun.year(), bugun.month(), 1), bugun, k.buAy);
            const QDateTime son = d->sonCekim.value(kanal, d->uretimAni);
            k.sonSenkron = son.isValid() ? son.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
            l.append({kanal, k});
        }
        return l;
    }

    QList<DemoKarSatisi> karSatislari(const QDate &bas, const QDate &bit) override {
        QList<DemoKarSatisi> l;
        if (const Durum *d = durum_())
            for (const QString &kanal : kanallar_)
                for (const Siparis &s : d->kanalSiparisleri(kanal))
                    if (sayilir(s, bas, bit)) {
                        DemoKarSatisi k = karSatisi(s, tutari(s));
                        k.kanal = kanal;
                        l.append(k);
                    }
        return l;
    }

    std::optional<YeniSiparis> yeniSiparis(const QString &kanal) override {
        Durum *d = kanallar_.contains(kanal) ? durum_() : nullptr;
        if (!d || !yeni_)
            return std::nullopt;
        const QString no = yeni_(*d, kanal);
        const Siparis *s = d->bul(kanal, no);
        if (!s || s->kalemler.empty())
            return std::nullopt;
        YeniSiparis y{no, d->alici(*s).ad, s->kalemler.front().baslik, 0, s->tutar()};
        for (const Kalem &k : s->kalemler)
            y.adet += k.adet;
        return y;
    }

    std::optional<DemoToplam> siparisCirosu(const QString &kanal, const QDate &bas,
                                            const QDate &bit) override {
        const Durum *d = kanallar_.contains(kanal) ? durum_() : nullptr;
        if (!d)
            return std::nullopt;
        DemoToplam t;
        for (const Siparis &s : d->kanalSiparisleri(kanal)) {
            const QDate gun = s.tarih.date();
            // The "diger" group holds the orders that could not be supplied or delivered.
            const QString grup = durumGrubu(s.durum);
            if (gun < bas || gun > bit || grup == u"iptal" || grup == u"iade" || grup == u"diger")
                continue;
            ++t.adet;
            t.tutar += std::round(s.tutar() * 100) / 100;
        }
        return t;
    }

    QString siparisYolu(const QString &kanal) const override {
        if (!kanallar_.contains(kanal))
            return {};
        QString yol = yol_;
        return yol.replace(QStringLiteral("%1"), kanal);
    }

private:
    // The orders the home page counts: neither cancelled nor returned.
    static bool sayilir(const Siparis &s, const QDate &bas, const QDate &bit) {
        const QDate gun = s.tarih.date();
        const QString grup = durumGrubu(s.durum);
        return gun >= bas && gun <= bit && grup != u"iptal" && grup != u"iade";
    }

    double tutari(const Siparis &s) const {
        if (siparisTutari_)
            return s.tutar();
        double t = 0;
        for (const Kalem &k : s.kalemler)
            t += kalemFinansi(k).fiyat;
        return t;
    }

    void topla(const Durum &d, const QString &kanal, const QDate &bas, const QDate &bit,
               DemoToplam &t) const {
        for (const Siparis &s : d.kanalSiparisleri(kanal))
            if (sayilir(s, bas, bit)) {
                ++t.adet;
                t.tutar += tutari(s);
            }
    }

    std::function<Durum *()> durum_;
    QStringList kanallar_;
    bool siparisTutari_;
    QString yol_; // the channels' order list, "%1" standing for the channel
    std::function<QString(Durum &, const QString &)> yeni_;
};

} // namespace

std::shared_ptr<DemoSatislar> satislar(std::function<Durum *()> durum, QStringList kanallar,
                                       bool siparisTutari, QString siparisYolu,
                                       std::function<QString(Durum &, const QString &)> yeni) {
    return std::make_shared<Satislar>(std::move(durum), std::move(kanallar), siparisTutari,
                                      std::move(siparisYolu), std::move(yeni));
}

} // namespace tarvix::demo::pazaryeri
