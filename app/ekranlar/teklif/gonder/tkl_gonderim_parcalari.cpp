/*
 * Builds the widgets the send centre is put together from: a clickable row, the list of check
 * results and the header card. The two functions read their data once and return a finished
 * widget, so a change in the data needs a new one. The row draws its own separator and runs its
 * action on mouse release. Children belong to their parent widgets through Qt, and the callbacks
 * hold copies or a session pointer, not the data passed in.
 */
#include "app/ekranlar/teklif/gonder/tkl_gonderim_parcalari.h"

#include "app/core/tema.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/teklif/teklif_hata_metni.h"
#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_detay.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kisalan_etiket.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/iki_satir_etiket.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// One line, cut with "…" to the width it is given; the whole text as its tooltip.
QLabel *tekSatir(QString metin, QWidget *ust) {
    auto *l = new DpxKisalanEtiket(std::move(metin), ust);
    // An explicit minimum takes precedence over the label's own size hint in a layout, so a long
    // text can shrink and does not force its row wider.
    l->setMinimumWidth(20);
    return l;
}

// The colour is set by style sheet and the size and weight by font, so either can change without
// the other. Wrapping is on, which lets long findings grow downwards.
QLabel *renkli(const QString &metin, QRgb renk, qreal boyut, QWidget *ust,
               QFont::Weight agirlik = QFont::Normal) {
    QLabel *l = dpxDuzEtiket(metin, ust);
    l->setFont(dpxYazi(boyut, agirlik));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

} // namespace

// The controls in sonlar may arrive without a parent, since adding them to the layout makes them
// children of the row. An empty title is stored as "—", so baslik() returns the dash too and not
// the empty text.
TklGonderimSatiri::TklGonderimSatiri(const TklSatirGorunumu &g, std::function<void()> tik,
                                     QList<QWidget *> sonlar, QWidget *ust)
    : QWidget(ust), baslik_(g.baslik.isEmpty() ? QStringLiteral("—") : g.baslik), altBaslik_(g.altBaslik),
      renk_(g.renk), tik_(std::move(tik)) {
    auto *dizi = dpxYatayDuzen(this, 10, {0, 8, 0, 8});
    dizi->addWidget(new IkonEtiketi(g.simge, 13, QColor::fromRgba(g.renk), this), 0, Qt::AlignTop);
    // Created without a parent and adopted by addLayout below.
    auto *sutun = dpxDikeyDuzen(nullptr, 2);
    auto *b = tekSatir(baslik_, this);
    b->setObjectName(QStringLiteral("tk-satir-baslik"));
    b->setFont(dpxYazi(12.5, QFont::DemiBold));
    sutun->addWidget(b);
    // Without a subtitle no label is made, so the row stays one line high and has no child named
    // "tk-satir-alt".
    if (!altBaslik_.isEmpty()) {
        auto *a = new IkiSatirEtiket(altBaslik_, this);
        a->setObjectName(QStringLiteral("tk-satir-alt"));
        a->setFont(dpxYazi(11.5));
        a->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
        sutun->addWidget(a);
    }
    // The stretch gives the text column all spare width, which pushes the trailing controls to the
    // right edge.
    dizi->addLayout(sutun, 1);
    for (QWidget *w : sonlar)
        dizi->addWidget(w, 0, Qt::AlignVCenter);
    if (tik_)
        setCursor(Qt::PointingHandCursor);
}

void TklGonderimSatiri::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The separator lies inside the row, on its last pixel line; the layout's bottom margin of 8
    // keeps the content clear of it.
    p.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(Tema::Palet::gri100));
}

void TklGonderimSatiri::mouseReleaseEvent(QMouseEvent *olay) {
    // The release has to happen inside the row, so dragging out before letting go cancels the
    // click.
    if (tik_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
        // The action may lead to this row being deleted, which would destroy tik_ while it runs.
        // The local copy survives that, and nothing of the row is touched after the call.
        const std::function<void()> f = tik_;
        f();
        return;
    }
    QWidget::mouseReleaseEvent(olay);
}

// A result takes precedence: once kontrol is set, neither hata nor suruyor is shown and the last
// findings stay visible during a new check. Without a result the error comes before the running
// state.
QWidget *tklKontrolListesi(const TeklifKontrol *kontrol, std::exception_ptr hata, bool suruyor,
                           QWidget *ust) {
    auto *w = new QWidget(ust);
    w->setObjectName(QStringLiteral("tk-kontrol-listesi"));
    auto *dizi = dpxDikeyDuzen(w, 6, {0, 4, 0, 4});
    if (!kontrol) {
        QLabel *l = hata ? renkli(QStringLiteral("Kontrol yapılamadı: ") + tklHataMetni(hata),
                                  Tema::Palet::kirmizi600, 12, w)
                         : renkli(suruyor ? QStringLiteral("Kontrol ediliyor…")
                                          : QStringLiteral("Kontrol bekleniyor."),
                                  Tema::Palet::gri500, 11.5, w);
        l->setObjectName(QStringLiteral("tk-kontrol-durum"));
        dizi->addWidget(l);
        return w;
    }
    // The three counts are shown even when they are 0, and the layout wraps them on a narrow
    // panel.
    auto *etiketler = new QWidget(w);
    auto *sarmal = new SarmaliDuzen(6, 6, false, etiketler);
    sarmal->setContentsMargins(0, 0, 0, 0);
    sarmal->addWidget(new TklEtiket(QString::number(kontrol->engelSayisi()) + QStringLiteral(" engel"),
                                    Tema::Palet::kirmizi50, Tema::Palet::kirmizi700, {}, {}, etiketler));
    sarmal->addWidget(new TklEtiket(QString::number(kontrol->uyari) + QStringLiteral(" uyarı"),
                                    Tema::Palet::amber50, Tema::Palet::amber700, {}, {}, etiketler));
    sarmal->addWidget(new TklEtiket(QString::number(kontrol->bilgi) + QStringLiteral(" bilgi"),
                                    Tema::Palet::mavi50, Tema::Palet::mavi700, {}, {}, etiketler));
    dizi->addWidget(etiketler);
    // Decided by the list of findings and not by the counts above.
    if (kontrol->bulgular.isEmpty()) {
        QLabel *l = renkli(QStringLiteral("Sorun bulunmadı."), Tema::Palet::yesil700, 12, w);
        l->setObjectName(QStringLiteral("tk-kontrol-temiz"));
        dizi->addWidget(l);
    }
    for (const TeklifBulgu &b : kontrol->bulgular) {
        // Only the icon takes the finding's colour; the text stays grey, and a subtitle in the row
        // data is not shown here.
        const TklSatirGorunumu g = tklBulguSatiri(b);
        auto *satir = new QWidget(w);
        satir->setObjectName(QStringLiteral("tk-bulgu"));
        auto *yatay = dpxYatayDuzen(satir, 8);
        yatay->addWidget(new IkonEtiketi(g.simge, 12, QColor::fromRgba(g.renk), satir), 0, Qt::AlignTop);
        yatay->addWidget(renkli(g.baslik, Tema::Palet::gri700, 12, satir), 1);
        dizi->addWidget(satir);
    }
    // This line depends on the document alone. Whether the current user is stopped by a missing
    // approval is decided in tklGonderimKapisi, which also looks at the user's approval right.
    if (kontrol->onay && kontrol->onay->gerekli) {
        const TeklifOnay &o = *kontrol->onay;
        QLabel *l = o.onayli
                        ? renkli(QStringLiteral("Yüksek iskonto onaylı (") + o.metin() + QStringLiteral(")."),
                                 Tema::Palet::yesil700, 12, w)
                        : renkli(QStringLiteral("Belgede ") + o.metin() +
                                     QStringLiteral(" var: gönderim için yönetici onayı gerekir."),
                                 Tema::Palet::amber800, 12, w);
        l->setObjectName(QStringLiteral("tk-kontrol-onay"));
        dizi->addWidget(l);
    }
    return w;
}

// The body is built without a parent and handed to the card at the end, with which the caller's
// ust becomes the owner of the whole.
QWidget *tklGonderimBasligi(Kapsayici &oturum, const TeklifDetay &detay, QWidget *ust) {
    auto *govde = new QWidget;
    auto *dizi = dpxYatayDuzen(govde, 10, {14, 10, 14, 10});
    // The button's action runs after this function has returned. It therefore captures the id by
    // value and not detay, while the session is held as a bare pointer and must outlive the
    // button.
    Kapsayici *k = &oturum;
    const qint64 id = detay.belge.id();
    auto *geri = new TklSimgeDugme(
        Ikon{0xf060}, QStringLiteral("Editöre dön"),
        [k, id] { ekranaGit(*k, QStringLiteral("/teklif/duzenle?id=%1").arg(id)); }, std::nullopt, 14, govde);
    geri->setObjectName(QStringLiteral("tk-gonder-geri"));
    dizi->addWidget(geri);
    dizi->addWidget(new IkonEtiketi(Ikon{0xf1d8}, 16, QColor::fromRgba(Tema::birincil), govde));
    // One line: the customer's title gives way first, cut with "…" (a wrapped second line would
    // not fit the card's height).
    QLabel *baslik = dpxDuzEtiket(QStringLiteral("Gönderim merkezi — ") + detay.belge.gorunenNo(), govde);
    baslik->setObjectName(QStringLiteral("tk-gonder-baslik"));
    baslik->setFont(dpxYazi(16, QFont::ExtraBold));
    dizi->addWidget(baslik);
    // Revision 0 gets no badge; revision 3 shows "R3".
    if (detay.belge.revizyonNo() > 0)
        dizi->addWidget(new TklEtiket(u'R' + QString::number(detay.belge.revizyonNo()), Tema::Palet::mor50,
                                      Tema::Palet::mor700, {}, {}, govde));
    dizi->addWidget(new TklDurumRozeti(detay.durumEtiket, detay.durumRenk, false, govde));
    if (detay.belge.kilit()) {
        auto *kilit = new TklEtiket(
            QStringLiteral("Kilitli"), Tema::Palet::amber100, Tema::Palet::amber800, Ikon{0xf023},
            QStringLiteral("Gönderildiği için kilitli; değişiklik için yeni revizyon"), govde);
        kilit->setObjectName(QStringLiteral("tk-gonder-kilit"));
        dizi->addWidget(kilit);
    }
    // Exactly one item takes the spare width, the customer's title or an empty stretch, so the
    // other parts stay together on the left in both cases.
    if (const QString unvan = detay.belge.unvan(); !unvan.isEmpty()) {
        auto *u = tekSatir(unvan, govde);
        u->setObjectName(QStringLiteral("tk-gonder-unvan"));
        u->setFont(dpxYazi(12.5));
        u->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
        dizi->addWidget(u, 1);
    } else {
        dizi->addStretch(1);
    }
    return new DpxKart(nullptr, govde, {}, ust);
}

} // namespace tarvix
