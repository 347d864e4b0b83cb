/*
 * Lays out how one product's net ad profit comes about and shows it in a dialog.
 * pzmKaHesapSatirlari turns the metrics into an ordered list of lines; pzmKaHesapTutari and
 * pzmKaHesapRengi give each line its text and colour, and the body widget places them in a
 * two-column grid. Nothing is added up here: the "=" lines are separate figures from the metrics,
 * so adding or removing a line does not alter a subtotal. Deductions are stored negated, and the
 * sign on screen is taken from the stored value.
 */
#include "app/ekranlar/pazaryeri/pzm_kampanya_hesap.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_yazi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;
using T = PzmKaHesapTuru;

// The underscore in not_ is needed because "not" is a reserved alternative spelling of ! in C++.
PzmKaHesapSatiri satir(QString etiket, QString not_, std::optional<double> tutar, T tur,
                       bool duzPara = false) {
    return PzmKaHesapSatiri{std::move(etiket), std::move(not_), tutar, tur, duzPara};
}

PzmKaHesapSatiri baslik(QString metin) {
    PzmKaHesapSatiri s;
    s.etiket = std::move(metin);
    // The amount stays empty and the kind neutral; the body checks this flag first and draws no
    // amount cell.
    s.baslik = true;
    return s;
}

} // namespace

QList<PzmKaHesapSatiri> pzmKaHesapSatirlari(const PzmKaUrun &urun) {
    const PzmKaMetrik &m = urun.metrik;
    QList<PzmKaHesapSatiri> l;
    // Without direct sales one heading replaces the whole block. The lines after it still follow,
    // since indirect sales and spend do not depend on this count.
    if (m.d("d_adet") > 0) {
        l << baslik(QStringLiteral("Reklamdan doğrudan satış: ") + pzmKaAdet(m.d("d_adet")) +
                    QStringLiteral(" adet"));
        l << satir(QStringLiteral("Reklam cirosu"),
                   QStringLiteral("Trendyol raporundaki tutar — indirim öncesi fiyattan"), m.d("d_ciro"),
                   T::duz, true);
        // The metric holds the size of the deduction, so it is negated here: a difference of 120
        // is stored as −120 and shown with a minus.
        l << satir(QStringLiteral("− İndirim / fiyat farkı"),
                   QStringLiteral("müşterinin ödediği fiyata iniş (dönem ortalaması)"), -m.d("fiyat_farki"),
                   T::eksi);
        l << satir(QStringLiteral("= Tahsil edilen satış tutarı"), {}, m.d("d_satis"), T::ara, true);
        l << satir(QStringLiteral("− Ürün maliyeti"), {}, -m.d("d_maliyet"), T::eksi);
        l << satir(QStringLiteral("− Trendyol komisyonu"), {}, -m.d("d_komisyon"), T::eksi);
        l << satir(QStringLiteral("− Kargo"), {}, -m.d("d_kargo"), T::eksi);
        l << satir(QStringLiteral("− Hizmet bedeli"), {}, -m.d("d_hizmet"), T::eksi);
        const double kdv = m.d("d_kdv");
        // The sign of the VAT chooses the wording, while both branches store -kdv. A kdv of 18
        // becomes −18 to be paid; a kdv of −7 becomes +7 carried over. Zero takes the first
        // branch.
        if (kdv >= 0)
            l << satir(QStringLiteral("− Ödenecek KDV"),
                       QStringLiteral("satış KDV'si − alış/komisyon/kargo/hizmet KDV'si"), -kdv, T::eksi);
        else
            l << satir(QStringLiteral("+ Devreden KDV"),
                       QStringLiteral("indirilecek KDV satış KDV'sinden fazla"), -kdv, T::arti);
        l << satir(QStringLiteral("− Stopaj"), QStringLiteral("KDV hariç satış tutarının %1'i"),
                   -m.d("d_stopaj"), T::eksi);
        l << satir(QStringLiteral("= Doğrudan satışların net kârı"),
                   QStringLiteral("reklam harcaması henüz düşülmedi"), m.d("d_kar"), T::ara, true);
    } else {
        l << baslik(QStringLiteral("Reklamdan doğrudan satış yok"));
    }
    // The count is a fractional number, so a tiny remainder raises no warning. The line has no
    // amount, because without a unit profit there is no figure to give, and it appears as a dash.
    if (m.d("bilinmeyen_adet") > 0.05) {
        PzmKaHesapSatiri s = satir(QStringLiteral("⚠ ") + pzmKaAdet(m.d("bilinmeyen_adet")) +
                                       QStringLiteral(" adet satış hesaba katılmadı"),
                                   QStringLiteral("ürünün birim kârı bulunamadı"), std::nullopt, T::duz);
        s.uyari = true;
        l << s;
    }
    if (m.ciroDl() > 0) {
        // dn keeps a missing margin apart from a margin of zero: missing gives a dash, while 0.125
        // is formatted from 12.5.
        const std::optional<double> marj = m.dn("dl_marj");
        const QString marjMetni = marj ? u'%' + crSayi(*marj * 100, 1) : QStringLiteral("—");
        l << satir(QStringLiteral("+ Dolaylı satışların kârı"),
                   pzmKaAdet(m.adetDl()) + QStringLiteral(" adet, ") + crPara(m.ciroDl()) +
                       QStringLiteral(" ciro × ") + marjMetni + QStringLiteral(" mağaza net marjı"),
                   m.d("dl_kar"), T::arti);
    }
    // Read from the metrics like the other subtotals; it stands after the indirect line because it
    // covers direct and indirect sales together.
    l << satir(QStringLiteral("= Reklam öncesi kâr"), {}, m.karOncesi(), T::ara, true);
    // The VAT on the spend is mentioned in the note only. The amount is the spend without it, so
    // the VAT is not deducted a second time.
    l << satir(QStringLiteral("− Reklam harcaması"),
               QStringLiteral("Trendyol \"Harcanan Bütçe\", KDV hariç · faturadaki KDV (") +
                   crPara(m.harcamaKdv()) + QStringLiteral(") indirilecek KDV olarak geri alınır"),
               -m.harcama(), T::eksi);
    l << satir(QStringLiteral("= Reklamın net kârı"), {}, m.net(), T::son);
    return l;
}

QString pzmKaHesapTutari(const PzmKaHesapSatiri &s) {
    if (!s.tutar)
        return QStringLiteral("—");
    const double v = *s.tutar;
    // Magnitudes under 0.005 are replaced by a plain zero, so −0.003 does not appear as a negative
    // zero.
    if (s.duzPara)
        return crPara(std::abs(v) < 0.005 ? 0.0 : v);
    // The sign is written separately and the money formatted from the absolute value; otherwise
    // −12.5 would get two minus signs.
    const QString isaret = v > 0.004 ? QStringLiteral("+") : v < -0.004 ? QString(QChar(0x2212)) : QString();
    return isaret + crPara(std::abs(v) < 0.005 ? 0.0 : std::abs(v));
}

QColor pzmKaHesapRengi(const PzmKaHesapSatiri &s) {
    // Colour follows the kind of line, not its amount; only the final line is coloured by its
    // sign. There is no default label, so a compiler with switch warnings on points out a newly
    // added kind.
    switch (s.tur) {
    case T::eksi:
        return QColor::fromRgba(P::kirmizi600);
    case T::arti:
        return QColor::fromRgba(P::yesil700);
    case T::son:
        return pzmKaIsaretRengi(s.tutar.value_or(0));
    case T::duz:
    case T::ara:
        break;
    }
    return QColor::fromRgba(P::gri900);
}

PzmKampanyaHesapGovdesi::PzmKampanyaHesapGovdesi(const PzmKaUrun &urun, const QString &kararAdi, QWidget *ust)
    : QWidget(ust) {
    // Widgets are created without a parent and the layouts are nested; this top layout belongs to
    // the widget, which thereby becomes the owner of everything added.
    auto *d = dpxDikeyDuzen(this, 10);
    auto *bas = new QHBoxLayout;
    const auto [guclu, acik] = pzmKaKararRengi(urun.karar);
    bas->addWidget(new PzmPill(kararAdi, acik, guclu));
    const PzmKaMetrik &m = urun.metrik;
    auto *ozet = new QLabel(QStringLiteral("Harcama ") + crPara(m.harcama()) + QStringLiteral(" · ROAS ") +
                            pzmKaKat(m.roas()) + QStringLiteral(" · başabaş ROAS ") +
                            pzmKaKat(m.basabas(), m.basabasSonsuz()));
    // Keeps QLabel from guessing whether the text is rich text.
    ozet->setTextFormat(Qt::PlainText);
    pzmYaziStili(ozet, QStringLiteral("color:%1;font-size:12px;").arg(Tema::stilRengi(P::gri500)));
    bas->addWidget(ozet, 1);
    d->addLayout(bas);
    auto *tablo = new QGridLayout;
    tablo->setHorizontalSpacing(12);
    tablo->setVerticalSpacing(5);
    int r = 0;
    for (const PzmKaHesapSatiri &s : pzmKaHesapSatirlari(urun)) {
        // Subtotals and the final result are set bold; the final line also gets a larger font in
        // both columns.
        const bool vurgu = s.tur == T::ara || s.tur == T::son;
        const int boyut = s.tur == T::son ? 14 : 13;
        auto *etiket = dpxDuzEtiket(s.etiket);
        etiket->setWordWrap(true);
        if (s.baslik) {
            pzmYaziStili(
                etiket,
                QStringLiteral("color:%1;font-size:12px;font-weight:800;").arg(Tema::stilRengi(P::gri500)));
            // A heading spans both columns and uses up its row at once. For other lines r advances
            // only when the amount is placed, so label and amount share a row.
            tablo->addWidget(etiket, r++, 0, 1, 2);
            continue;
        }
        pzmYaziStili(etiket, QStringLiteral("color:%1;font-size:%2px;font-weight:%3;")
                                 .arg(Tema::stilRengi(s.uyari ? P::amber600 : P::gri900))
                                 .arg(boyut)
                                 .arg(vurgu ? 800 : 500));
        // Label and note are stacked in one cell, so a long note pushes the next row down instead
        // of taking a row of its own.
        auto *sol = new QVBoxLayout;
        sol->setSpacing(1);
        sol->addWidget(etiket);
        if (!s.not_.isEmpty()) {
            auto *n = dpxDuzEtiket(s.not_);
            n->setWordWrap(true);
            pzmYaziStili(n, QStringLiteral("color:%1;font-size:11px;").arg(Tema::stilRengi(P::gri500)));
            sol->addWidget(n);
        }
        tablo->addLayout(sol, r, 0);
        auto *tutar = dpxDuzEtiket(pzmKaHesapTutari(s));
        // Aligned to the top so that the amount stays level with the label when a note follows or
        // the text wraps.
        tutar->setAlignment(Qt::AlignRight | Qt::AlignTop);
        pzmYaziStili(tutar, QStringLiteral("color:%1;font-size:%2px;font-weight:%3;")
                                .arg(Tema::stilRengi(pzmKaHesapRengi(s).rgba()))
                                .arg(s.tur == T::son ? 15 : 13)
                                .arg(vurgu ? 800 : 600));
        tablo->addWidget(tutar, r++, 1);
    }
    // Spare width goes to the text column; the amounts keep their natural width at the right edge.
    tablo->setColumnStretch(0, 1);
    d->addLayout(tablo);
    if (!urun.notlar.isEmpty())
        d->addWidget(new PzmBant(QStringLiteral("Notlar"), PzmBantTuru::uyari, nullptr, urun.notlar));
}

void pzmKampanyaHesabiGoster(QWidget *baglam, const PzmKaUrun &urun, const QString &kararAdi) {
    // The body reads the product while it is being built and has no field for it, so an open
    // window does not change when a newer analysis arrives.
    auto *govde = new PzmKampanyaHesapGovdesi(urun, kararAdi);
    // The button's action runs later, when the body may already be gone; the weak pointer then
    // makes it do nothing.
    QPointer<QWidget> g(govde);
    auto *pencere = new DpxPencere({.baslik = QStringLiteral("Hesap · ") + urun.ad,
                                    .govde = govde,
                                    .enFazlaGenislik = 640,
                                    .birincilEylem =
                                        [g] {
                                            if (g)
                                                dpxDiyalogKapat(g);
                                        },
                                    .birincilEtiket = QStringLiteral("Tamam")});
    dpxDiyalogAc(baglam, pencere);
}

} // namespace tarvix
