/*
 * Turns the totals block of the current quote into display texts and then into a row of labels
 * inside a scroll area. TklToplamMetinleri::hesapla does the first half without touching a widget;
 * yenile does the second, run once by the constructor and again on each degisti signal of the
 * controller. The texts last shown are kept in metinler_, and yenile rebuilds the labels only when
 * the new texts differ from them. The waiting state travels two ways: into hesapla, where it can
 * replace the figures, and straight to the icon pair.
 */
#include "app/ekranlar/teklif/editor/ekran/tkl_toplam_cubugu.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/tkl_sutun.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

QString tklToplamPeriyodu(const QString &kod) {
    for (const auto &[k, e] : tklPeriyotlar())
        if (k == kod)
            return e;
    return kod;
}

TklToplamMetinleri TklToplamMetinleri::hesapla(const TeklifHesap &hesap, bool kalemVar, bool bekliyor) {
    TklToplamMetinleri m;
    // While a change that moves the totals is on its way, the old figures would read as the
    // document's: the bar says they are being worked out instead.
    if (hesap.para.isEmpty() || (kalemVar && bekliyor)) {
        // Having no lines outranks waiting: with an empty para, no lines and a write under way the
        // bar reads "Kalem yok". A quote without lines whose totals block still has currencies
        // does not get here and shows its figures even while waiting.
        m.bos = !kalemVar  ? QStringLiteral("Kalem yok")
                : bekliyor ? QStringLiteral("Hesaplanıyor…")
                           : QStringLiteral("Toplam yok");
        return m;
    }
    QStringList opsiyon;
    for (const TeklifParaToplami &o : hesap.opsiyonel)
        opsiyon << tklPara(o.toplam, o.para);
    if (!opsiyon.isEmpty())
        m.opsiyon = QStringLiteral("Opsiyon: ") + opsiyon.join(QStringLiteral(" · "));
    QStringList tekrar;
    for (const TeklifTekrar &t : hesap.tekrarlayan)
        tekrar << tklToplamPeriyodu(t.periyot) + u' ' + tklPara(t.tutar, t.para);
    m.tekrar = tekrar.join(QStringLiteral(" · "));
    // With TRY and EUR in hesap.para each group carries its currency as a tag; with TRY alone the
    // tag is empty and yenile draws none.
    const bool cok = hesap.para.size() > 1;
    for (const TeklifParaToplami &p : hesap.para) {
        Grup g;
        g.para = cok ? p.para : QString();
        g.rakamlar.append({QStringLiteral("Ara toplam"), tklPara(p.brut, p.para)});
        // The discount row exists only for a non-zero amount, with the minus sign put on as text.
        // A group with gross 1000, discount 100 and net 900 gets five rows, one without a discount
        // four; the net is taken as given, not subtracted here.
        if (p.iskonto != 0)
            g.rakamlar.append(
                {QStringLiteral("İskonto"), QStringLiteral("−") + tklPara(p.iskonto, p.para), true});
        g.rakamlar.append({QStringLiteral("Net"), tklPara(p.net, p.para)});
        g.rakamlar.append({QStringLiteral("KDV"), tklPara(p.kdv, p.para)});
        g.rakamlar.append({QStringLiteral("Genel toplam"), tklPara(p.toplam, p.para), false, true});
        m.gruplar.append(g);
    }
    return m;
}

TklToplamCubugu::TklToplamCubugu(TeklifEditorDenetcisi *denetci, QWidget *ust)
    : QWidget(ust), denetci_(denetci) {
    setObjectName(QStringLiteral("tk-toplam-cubugu"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#tk-toplam-cubugu { background: %1; border-top: 1px solid %2; }")
                      .arg(Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri200)));
    setFixedHeight(56);
    auto *dizi = dpxYatayDuzen(this, 10, {16, 4, 16, 4});
    const QString ipucu = QStringLiteral("Tutarlar sunucuda hesaplanır (BelgeHesaplayıcı)");
    isaret_ = new IkonEtiketi(Ikon{0xf1ec}, 14, QColor::fromRgba(Tema::Palet::gri400), this);
    isaret_->setToolTip(ipucu);
    donen_ = new DpxDonenSimge(12, Tema::Palet::mavi600, this);
    donen_->setToolTip(ipucu);
    dizi->addWidget(isaret_);
    dizi->addWidget(donen_);
    kaydirma_ = dpxDikeyKaydirma(this);
    kaydirma_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma_->setStyleSheet(QStringLiteral("background: transparent;"));
    dizi->addWidget(kaydirma_, 1);
    if (denetci_)
        connect(denetci_, &TeklifEditorDenetcisi::degisti, this, &TklToplamCubugu::yenile);
    yenile();
}

void TklToplamCubugu::yenile() {
    TeklifHesap bos;
    // Without a controller the fallback is a temporary optional; binding it to a const reference
    // keeps it alive until the function returns.
    const auto &detay = denetci_ ? denetci_->detay() : std::optional<TeklifDetay>();
    const bool bekliyor = denetci_ && denetci_->hesapBekliyor();
    // Set before the early return below, because waiting can begin or end while the texts stay
    // equal, as for a quote without lines.
    isaret_->setVisible(!bekliyor);
    donen_->setVisible(bekliyor);
    TklToplamMetinleri yeni = TklToplamMetinleri::hesapla(detay ? detay->hesap : bos,
                                                          detay && !detay->kalemler.isEmpty(), bekliyor);
    // Rebuilding would also throw the view back to its right end, so an unchanged result leaves
    // the labels and the user's scroll position alone. A new text field in TklToplamMetinleri has
    // to join this comparison, or a change in it alone will not show.
    if (!ilk_ && yeni.bos == metinler_.bos && yeni.opsiyon == metinler_.opsiyon &&
        yeni.tekrar == metinler_.tekrar && yeni.gruplar == metinler_.gruplar)
        return;
    ilk_ = false;
    metinler_ = std::move(yeni);
    auto *icerik = new QWidget;
    auto *satir = dpxYatayDuzen(icerik, 16);
    satir->addStretch(1);
    const auto duz = [&](const QString &metin, QRgb renk, const QString &ipucu = {}) {
        QLabel *l = dpxDuzEtiket(metin, icerik);
        l->setFont(dpxYazi(12, QFont::DemiBold));
        l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
        if (!ipucu.isEmpty())
            l->setToolTip(ipucu);
        satir->addWidget(l, 0, Qt::AlignVCenter);
    };
    if (!metinler_.bos.isEmpty()) {
        duz(metinler_.bos, Tema::Palet::gri500);
    } else {
        if (!metinler_.opsiyon.isEmpty())
            duz(metinler_.opsiyon, Tema::Palet::amber600,
                QStringLiteral("Seçilmemiş opsiyonel kalemler toplama dahil değil"));
        if (!metinler_.tekrar.isEmpty())
            duz(metinler_.tekrar, Tema::Palet::mor600);
        for (const TklToplamMetinleri::Grup &g : std::as_const(metinler_.gruplar)) {
            if (!g.para.isEmpty())
                satir->addWidget(
                    new TklEtiket(g.para, Tema::Palet::gri100, Tema::Palet::gri600, {}, {}, icerik), 0,
                    Qt::AlignVCenter);
            for (const TklToplamMetinleri::Rakam &r : g.rakamlar) {
                auto *kutu = new QWidget(icerik);
                auto *k = dpxDikeyDuzen(kutu, 0);
                QLabel *b = dpxDuzEtiket(r.baslik, kutu);
                b->setFont(dpxYazi(10.5));
                b->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
                b->setAlignment(Qt::AlignRight);
                QLabel *d = dpxDuzEtiket(r.deger, kutu);
                d->setFont(dpxYazi(r.vurgulu ? 15 : 12.5, r.vurgulu ? QFont::ExtraBold : QFont::DemiBold));
                d->setStyleSheet(QStringLiteral("color: %1;")
                                     .arg(Tema::stilRengi(r.kirmizi   ? Tema::Palet::kirmizi600
                                                          : r.vurgulu ? Tema::Palet::gri900
                                                                      : Tema::Palet::gri700)));
                d->setAlignment(Qt::AlignRight);
                k->addWidget(b);
                k->addWidget(d);
                satir->addWidget(kutu, 0, Qt::AlignVCenter);
            }
        }
    }
    // QScrollArea takes ownership of the new content and deletes the one it held, so nothing may
    // keep a pointer to the old labels.
    kaydirma_->setWidget(icerik);
    icerik_ = icerik;
    // Anchored at its right end: the grand totals stay in sight on a narrow window.
    QPointer<QScrollArea> k = kaydirma_;
    // The new content has not been laid out yet, so the scroll range is still out of date; the
    // zero timer reads maximum on a later pass of the event loop.
    QTimer::singleShot(0, this, [k] {
        if (k)
            k->horizontalScrollBar()->setValue(k->horizontalScrollBar()->maximum());
    });
}

} // namespace tarvix
