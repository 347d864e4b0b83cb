/*
 * Asks for a discount on a ticket, as a rate or as an amount, and hands the choice back; nothing
 * is sent to the server from here. kafeIndirimIste puts the content into an editor window and
 * waits for it to close. Content and coroutine share one optional through a shared_ptr: uygula or
 * the removal button fills it before closing, and a dismissed window leaves it empty. A change of
 * value, reason or mode runs guncelle, which rebuilds the presets, sets the error line and lets
 * the window renew its primary button.
 */
#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace tarvix {

namespace kafe {

namespace {

// Rates in percent and, below, amounts in lira. The amounts are filtered against the ticket in
// guncelle, the rates are shown as they stand.
const QList<double> kHazirOranlar = {5, 10, 15, 20, 25, 50};
const QList<double> kHazirTutarlar = {10, 20, 50, 100, 200};
const QStringList kHazirSebepler = {QStringLiteral("Müdavim"), QStringLiteral("Personel"),
                                    QStringLiteral("Kampanya"), QStringLiteral("Şikâyet telafisi"),
                                    QStringLiteral("Yönetici onayı")};

// A value as the field shows it: a whole number without decimals, another with a decimal comma.
QString degerMetni(double deger) {
    if (deger == std::round(deger))
        return QString::number(qint64(std::round(deger)));
    // 12.5 becomes "12.50", loses its last zero to "12.5" and ends as "12,5", the form the field's
    // reader takes: a comma before the decimals.
    QString t = QString::number(deger, 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

// The amount already applied, on the notice tone, with its removal.
class UygulananBant : public QWidget {
public:
    // kaldir is moved into the button, so the band knows nothing of the result; the content passes
    // in what removal means.
    UygulananBant(double indirim, std::function<void()> kaldir) {
        setObjectName(QStringLiteral("kafe-indirim-uygulanan"));
        auto *d = dpxYatayDuzen(this, -1, {14, 6, 6, 6});
        auto *yazi =
            kfEtiket(QStringLiteral("Uygulanan indirim: −") + kfPara(indirim), dpxYazi(13.5, QFont::DemiBold),
                     kfTonUyari.on, Qt::AlignLeft | Qt::AlignVCenter);
        d->addWidget(yazi, 1);
        auto *dugme = new KfDugme({.etiket = QStringLiteral("İndirimi kaldır"),
                                   .eylem = std::move(kaldir),
                                   .tur = KfDugmeTuru::hayalet,
                                   .yukseklik = 40});
        dugme->setObjectName(QStringLiteral("kafe-indirim-kaldir"));
        d->addWidget(dugme);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(QPen(kfRenk(kfTonUyari.kenar), 1));
        ressam.setBrush(kfRenk(kfTonUyari.zemin));
        // Half a pixel of inset keeps the one pixel border inside the widget and on whole pixels;
        // without it the outer half of the stroke would be clipped.
        ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

// The window's content: the inputs, their check and the writing of the result. The outside drives
// it through uygula, gecerli, kirli and degisinceAyarla.
class IndirimIcerigi : public PencereIcerigi {
public:
    IndirimIcerigi(const KafeAdisyon &adisyon, std::shared_ptr<std::optional<KafeIndirimSecimi>> sonuc)
        : sonuc_(std::move(sonuc)), azami_(adisyon.brut - adisyon.ikram) {
        dizi()->setSpacing(14);
        // Removal is a choice of its own: a rate of 0 without a reason, written straight to the
        // result. It passes by gecerli, which refuses 0 and a missing reason.
        if (adisyon.indirim > 0)
            dizi()->addWidget(new UygulananBant(adisyon.indirim, [this] {
                *sonuc_ = KafeIndirimSecimi{.oran = 0.0};
                kapat(true);
            }));
        auto *secimler = new QHBoxLayout;
        secimler->setSpacing(8);
        oranSecimi_ = new Secim(QStringLiteral("Yüzde (%)"), true, [this] { kipAyarla(true); });
        oranSecimi_->setObjectName(QStringLiteral("kafe-indirim-tur-oran"));
        tutarSecimi_ = new Secim(QStringLiteral("Tutar (₺)"), false, [this] { kipAyarla(false); });
        tutarSecimi_->setObjectName(QStringLiteral("kafe-indirim-tur-tutar"));
        secimler->addWidget(oranSecimi_, 1);
        secimler->addWidget(tutarSecimi_, 1);
        dizi()->addLayout(secimler);
        hazirDegerler_ = new QVBoxLayout;
        dizi()->addLayout(hazirDegerler_);
        degerYeri_ = new QVBoxLayout;
        degerYeri_->setSpacing(6);
        dizi()->addLayout(degerYeri_);
        hata_ = kfEtiket(QString(), dpxYazi(13, QFont::DemiBold), KfPalet::tehlike);
        hata_->setObjectName(QStringLiteral("kafe-indirim-hata"));
        // Room for the longest error (two lines) stays, shown or not: the box does not grow and
        // re-centre under the pointer when the error comes or goes.
        hata_->setMinimumHeight(2 * hata_->fontMetrics().lineSpacing() + 4);
        hata_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        dizi()->addWidget(hata_);
        auto *sebepBasligi =
            new KfYazi(QStringLiteral("SEBEP"), dpxYazi(11, QFont::Bold), kfRenk(KfPalet::silik));
        sebepBasligi->harfAraligiAyarla(0.6);
        dizi()->addWidget(sebepBasligi);
        hazirSebepler_ = new QVBoxLayout;
        dizi()->addLayout(hazirSebepler_);
        sebep_ = new KfGirdi({.ipucu = QStringLiteral("Sebep yazın (zorunlu)"),
                              .gonder = [this] { uygula(); },
                              .degisti =
                                  [this](const QString &) {
                                      guncelle();
                                  }});
        sebep_->setObjectName(QStringLiteral("kafe-indirim-sebep"));
        dizi()->addWidget(sebep_);
        // Last in the constructor, and in this order: guncelle reads both deger_, which alaniKur
        // creates, and sebep_, and writes to hata_.
        alaniKur();
        guncelle();
    }

    // Told whenever the input changed: the window's primary follows gecerli.
    void degisinceAyarla(std::function<void()> degisti) { degisti_ = std::move(degisti); }

    // hataMetni is empty for an empty field too, so the number has to be tested by itself. A
    // reason of blanks counts as none.
    bool gecerli() const {
        const std::optional<double> s = sayi();
        return s && *s > 0 && hataMetni().isEmpty() && !sebep_->metin().trimmed().isEmpty();
    }

    // Something typed: a value or a reason (a mode alone loses nothing).
    bool kirli() const { return !deger_->metin().isEmpty() || !sebep_->metin().isEmpty(); }

    // Enter in either field comes here as well as the primary button, so the check is repeated and
    // an incomplete input is ignored. After it, sayi is known to hold a number. The result has to
    // be written before kapat, since the waiting coroutine reads it once the window has closed.
    void uygula() {
        if (!gecerli())
            return;
        const double s = *sayi();
        KafeIndirimSecimi secim;
        if (oran_)
            secim.oran = s;
        else
            secim.tutar = s;
        secim.sebep = sebep_->metin().trimmed();
        *sonuc_ = secim;
        kapat(true);
    }

private:
    // The rule follows the mode, and hataMetni passes the same one to ksSayiHatasi. Change both
    // together, or the error text and the accepted value drift apart.
    std::optional<double> sayi() const {
        // The kit's reader: "." only between groups of three, "," before the decimals.
        return ksSayiOku(deger_->metin(), oran_ ? ksSayiKurali(2, QStringLiteral("%"), 100) : ksSayiKurali());
    }

    // The error line, only while the field holds something.
    QString hataMetni() const {
        if (deger_->metin().trimmed().isEmpty())
            return {};
        const std::optional<double> s = sayi();
        // Written as a negated comparison so that a value which is not a number fails as well. The
        // fallback text serves an input for which the reader names no error of its own.
        if (!s || !(*s > 0))
            return ksSayiHatasi(deger_->metin(),
                                oran_ ? ksSayiKurali(2, QStringLiteral("%"), 100) : ksSayiKurali())
                .value_or(QStringLiteral("Geçerli bir değer yazın."));
        if (oran_ && *s > 99.99)
            return QStringLiteral("Oran en çok %99,99 olabilir; tamamı için İkram kullanın.");
        // The limit itself is refused: with azami_ at 450, an amount of 450 gives this error and
        // 449,99 passes.
        if (!oran_ && *s >= azami_)
            return QStringLiteral(
                "İndirim adisyon tutarına eşit ya da büyük olamaz; tamamı için İkram kullanın.");
        return {};
    }

    // oran_ is set first because alaniKur and guncelle both read it. The reason survives the
    // switch, the value does not. Focus comes last, as the field it goes to has just been created.
    void kipAyarla(bool oran) {
        // Also when it was selected: a tap on the mode empties the value.
        oran_ = oran;
        oranSecimi_->seciliAyarla(oran);
        tutarSecimi_->seciliAyarla(!oran);
        alaniKur();
        guncelle();
        deger_->duzenleyici()->setFocus(Qt::OtherFocusReason);
    }

    // The value field of the mode, empty.
    void alaniKur() {
        // The field is replaced, not cleared, because its suffix and label belong to the mode.
        // deger_ must point to the new field before anyone calls sayi; the caller runs guncelle
        // afterwards to bring presets and error in line.
        bosalt(degerYeri_);
        degerYeri_->addWidget(
            new KfYazi(oran_ ? QStringLiteral("İndirim oranı") : QStringLiteral("İndirim tutarı"),
                       dpxYazi(12.5, QFont::DemiBold), kfRenk(KfPalet::soluk)));
        deger_ = new KfGirdi({.sayisal = true,
                              .otomatikOdak = true,
                              .gonder = [this] { uygula(); },
                              .degisti = [this](const QString &) { guncelle(); },
                              .sonEk = oran_ ? QStringLiteral("%") : QStringLiteral("₺"),
                              .yazi = dpxYazi(16, QFont::Bold)});
        deger_->setObjectName(QStringLiteral("kafe-indirim-deger"));
        degerYeri_->addWidget(deger_);
    }

    // The presets are built anew each time, as the selected one depends on the typed value and the
    // list on the mode. degisti_ is told last, when the error line already matches the input.
    void guncelle() {
        const std::optional<double> s = sayi();
        bosalt(hazirDegerler_);
        auto *kutu = new QWidget;
        auto *d = new SarmaliDuzen(8, 8, false, kutu);
        const QList<double> &degerler = oran_ ? kHazirOranlar : kHazirTutarlar;
        for (double v : degerler) {
            // The same limit as in hataMetni, so no preset leads to an error: with azami_ at 80,
            // the amounts 10, 20 and 50 are offered, 100 and 200 are not.
            if (!oran_ && !(v < azami_))
                continue;
            const QString yazi = degerMetni(v);
            // The chip is marked by value, not by text: typing 10 by hand selects the preset 10 as
            // well. Its action captures the text by value, since the loop variable is gone when it
            // is tapped.
            auto *hap = new KfHap({.etiket = oran_ ? QStringLiteral("%") + yazi : kfPara(v),
                                   .secili = s && *s == v,
                                   .eylem = [this, yazi] {
                                       deger_->metinAyarla(yazi);
                                   }});
            hap->setObjectName(QStringLiteral("kafe-indirim-hazir-") + yazi);
            d->addWidget(hap);
        }
        hazirDegerler_->addWidget(kutu);

        bosalt(hazirSebepler_);
        hazirSebepler_->addWidget(hazirHaplar(
            kHazirSebepler, sebep_->metin().trimmed(), [this](const QString &m) { sebep_->metinAyarla(m); },
            QStringLiteral("kafe-indirim-sebep-hazir-")));

        const QString hata = hataMetni();
        hata_->setText(hata);
        if (degisti_)
            degisti_();
    }

    // Shared with kafeIndirimIste, so the choice outlives this widget.
    std::shared_ptr<std::optional<KafeIndirimSecimi>> sonuc_;
    // The ticket's gross sum less its complimentary part; an amount has to stay below it. For a
    // gross of 500 with 50 complimentary it is 450. Taken once, when the window is built.
    double azami_;
    bool oran_ = true;
    Secim *oranSecimi_;
    Secim *tutarSecimi_;
    QVBoxLayout *hazirDegerler_;
    QVBoxLayout *degerYeri_;
    // Changes with every tap on a mode, so do not keep a copy of this pointer across kipAyarla.
    KfGirdi *deger_ = nullptr;
    QLabel *hata_;
    QVBoxLayout *hazirSebepler_;
    KfGirdi *sebep_;
    // Empty while the constructor runs guncelle for the first time, hence the test there.
    std::function<void()> degisti_;
};

} // namespace

} // namespace kafe

QCoro::Task<std::optional<KafeIndirimSecimi>> kafeIndirimIste(QWidget *baglam, KafeAdisyon adisyon) {
    auto sonuc = std::make_shared<std::optional<KafeIndirimSecimi>>();
    auto *icerik = new kafe::IndirimIcerigi(adisyon, sonuc);
    // The window's callbacks hold guarded pointers, which turn null when the content or window is
    // deleted, so a late call does nothing.
    const QPointer<kafe::IndirimIcerigi> i(icerik);
    const QString masa = adisyon.masaAdi.isEmpty() ? QStringLiteral("Adisyon") : adisyon.masaAdi;
    const QString birincilEtiket = QStringLiteral("İndirimi uygula");
    DpxFormPenceresi *pencere = kafe::duzenleyiciPenceresi(
        icerik,
        {.baslik = QStringLiteral("İndirim"),
         .altBaslik = masa + QStringLiteral(" · ara toplam ") + kfPara(adisyon.brut) +
                      QStringLiteral(". Kesin tutarı sunucu hesaplar."),
         .anahtar = QStringLiteral("kafe-indirim"),
         .genislik = 520,
         .birincil = birincilEtiket},
        [i] {
            if (i)
                i->uygula();
        },
        [i] { return i && i->kirli(); });
    pencere->birincilDugme()->setObjectName(QStringLiteral("kafe-indirim-uygula"));
    // The primary does nothing until a valid value and a reason are in.
    const QPointer<DpxFormPenceresi> p(pencere);
    // Sets the button for the present state: an empty action while the input is not valid, uygula
    // otherwise. It reads gecerli at each call, so it must run again after every change.
    const auto birincil = [p, i, birincilEtiket] {
        if (!p || !i)
            return;
        std::function<void()> eylem;
        if (i->gecerli())
            eylem = [i] {
                if (i)
                    i->uygula();
            };
        p->birincilAyarla(birincilEtiket, eylem);
    };
    // Run once by hand for the opening state, because the guncelle in the constructor came before
    // the callback was set.
    birincil();
    icerik->degisinceAyarla(birincil);
    // An invalid QVariant means that the window closed without a result. Otherwise the shared
    // optional is returned, filled by uygula or by the removal button.
    const QVariant kapanis = co_await formPenceresiAc(baglam, pencere);
    if (!kapanis.isValid())
        co_return std::nullopt;
    co_return *sonuc;
}

} // namespace tarvix
