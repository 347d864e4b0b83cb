/*
 * Builds the whole panel once, in the constructor, from its own copy of one row: title bar,
 * badges, label and value rows, buttons, then the document area. The wording is chosen by static
 * functions that read only the row they are given, and the constructor turns their results into
 * widgets. Clicks go out through the callbacks handed in, and kapat and eylem are tested at each
 * click, so an empty one does nothing. After construction the panel only reacts to size and paint
 * events: a resize caps the information section, and the card is painted behind the children.
 */
#include "app/ekranlar/fatura/fat_onizleme_paneli.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pdf_alani.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// The information section: as tall as its rows, scrolling by itself past half of the panel's
// height (the panel sets that limit as it is resized).
class YariYukseklik : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // QScrollArea limits its own height hint by the font size, which would cut a long list of rows
    // even when there is room. The height is therefore the content's, or 0 before a widget is set;
    // the width stays the base class's.
    QSize sizeHint() const override {
        const QWidget *ic = widget();
        const int h = ic ? ic->sizeHint().height() : 0;
        return {QScrollArea::sizeHint().width(), h};
    }
};

} // namespace

QString FatOnizlemePaneli::baslik(const FatSatir &s) {
    return s.faturaNo.isEmpty() ? QStringLiteral("Fatura #") + QString::number(s.id) : s.faturaNo;
}

QString FatOnizlemePaneli::altBaslik(const FatSatir &s) {
    QStringList p;
    // Labels equal to the dash placeholder are dropped before joining, so one known label stands
    // without a separator. When both are dashes the result is empty and the constructor adds no
    // subtitle label.
    for (const QString &e : {fatSenaryoEtiketi(s.senaryo), fatTipEtiketi(s.tip)})
        if (e != u"—")
            p << e;
    return p.join(QStringLiteral(" · "));
}

QList<std::pair<QString, QString>> FatOnizlemePaneli::satirlar(const FatSatir &s) {
    const bool gelen = s.yon == u"gelen";
    // The other party is the sender of an incoming invoice and the recipient otherwise. Its own
    // tax number comes first below, and the row's karsiVkn fills in when that is empty.
    const FatKisi &karsi = gelen ? s.gonderen : s.alici;
    QList<std::pair<QString, QString>> l;
    l.append({QStringLiteral("Fatura tarihi"), crTarih(s.tarih)});
    l.append({gelen ? QStringLiteral("Gönderen") : QStringLiteral("Alıcı"), s.karsiTaraf});
    l.append({QStringLiteral("VKN / TCKN"), karsi.vkn.isEmpty() ? s.karsiVkn : karsi.vkn});
    l.append({QStringLiteral("Toplam"), crPara(s.toplam, s.paraBirimi)});
    l.append({QStringLiteral("Ödenecek"), crPara(s.odenecek, s.paraBirimi)});
    // matrah and kdv are optional: an absent amount leaves out its row, while a stored 0 still
    // gets one.
    if (s.matrah)
        l.append({QStringLiteral("Matrah"), crPara(*s.matrah, s.paraBirimi)});
    if (s.kdv)
        l.append({QStringLiteral("KDV"), crPara(*s.kdv, s.paraBirimi)});
    if (s.gecersiz)
        l.append({QStringLiteral("Toplamlar"), QStringLiteral("Bu fatura toplamlara dahil değil.")});
    // An approval with nobody assigned gets no row here, though the constructor still shows its
    // badge.
    if (s.onay && s.onay->atanan)
        l.append({QStringLiteral("Onay"),
                  fatAkisEtiketi(s.onay->akis) + QStringLiteral(" · ") + s.onay->atanan->ad});
    // A linked account's name wins; a matched one is shown only with the "Öneri: " prefix, so it
    // can't be mistaken for a link. With neither, the row is still added with an empty value.
    QString cari = s.cari.ad;
    if (cari.isEmpty() && s.cari.eslesen)
        cari = QStringLiteral("Öneri: ") + s.cari.eslesen->ad;
    l.append({QStringLiteral("Cari"), cari});
    if (s.iptal) {
        QString iptal;
        // An invoice that can be cancelled with 3 days left reads "Uygun · 3 gün kaldı (web'de)".
        // Otherwise the given reason is shown, or "Uygun değil" when there is none.
        if (s.iptal->uygun) {
            iptal = QStringLiteral("Uygun");
            if (s.iptal->kalanGun)
                iptal += QStringLiteral(" · ") + fatKalanGunMetni(s.iptal->kalanGun);
            iptal += QStringLiteral(" (web'de)");
        } else {
            iptal = s.iptal->neden.isEmpty() ? QStringLiteral("Uygun değil") : s.iptal->neden;
        }
        l.append({QStringLiteral("İptal"), iptal});
    }
    return l;
}

QStringList FatOnizlemePaneli::indirmeler(const FatSatir &s) {
    // Without yeniBicim there are no downloads, and the constructor leaves out the button too.
    // With it CSV is always listed, so the menu is never empty.
    if (!s.yeniBicim)
        return {};
    QStringList l;
    if (s.belge.var || s.belge.uzak)
        l << QStringLiteral("indir_pdf");
    if (s.belge.xml)
        l << QStringLiteral("indir_xml") << QStringLiteral("indir_ubl") << QStringLiteral("indir_html");
    l << QStringLiteral("indir_csv");
    return l;
}

FatOnizlemePaneli::FatOnizlemePaneli(Kapsayici &oturum, FatSatir satir, std::function<void()> kapat,
                                     std::function<void(const QString &)> eylem,
                                     std::function<void(const FatBelge &)> belgeYuklendi, QWidget *ust)
    : QWidget(ust), satir_(std::move(satir)) {
    setObjectName(QStringLiteral("onizleme-") + QString::number(satir_.id));
    // The parameter satir has been moved from by now, so everything below reads the member through
    // this reference.
    const FatSatir &s = satir_;
    // The margin of 1 on each side keeps the children off the card's border, which paintEvent
    // draws in that outermost pixel.
    auto *dizi = dpxDikeyDuzen(this, 0, {1, 1, 1, 1});

    // The title bar.
    auto *bant = new QWidget(this);
    auto *u = dpxYatayDuzen(bant, -1, {16, 12, 10, 10});
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    QLabel *b = fatYazi(baslik(s), 15, gri900, bant, QFont::Bold, false);
    b->setObjectName(QStringLiteral("fat-onizleme-baslik"));
    // Strike-out is set on a copy of the label's font, so the size and weight chosen by fatYazi
    // are kept.
    QFont bf = b->font();
    bf.setStrikeOut(s.gecersiz);
    b->setFont(bf);
    b->setTextInteractionFlags(Qt::TextSelectableByMouse);
    metinler->addWidget(b);
    if (const QString a = altBaslik(s); !a.isEmpty())
        metinler->addWidget(fatYazi(a, 11.5, gri500, bant, QFont::Normal, false));
    u->addLayout(metinler, 1);
    auto *kapatDugmesi = new DpxKapatDugmesi({.ipucu = QStringLiteral("Kapat (Esc)")}, bant);
    connect(kapatDugmesi, &QAbstractButton::clicked, this, [kapat] {
        if (kapat)
            kapat();
    });
    u->addWidget(kapatDugmesi, 0, Qt::AlignTop);
    dizi->addWidget(bant);

    // The information section.
    auto *bilgi = new QWidget;
    auto *bd = dpxDikeyDuzen(bilgi, 6, {16, 2, 16, 12});
    auto *rozetler = new QWidget(bilgi);
    auto *rs = new SarmaliDuzen(6, 6, false, rozetler);
    rs->addWidget(new FatRozet(FatRozet::durum(s.durum)));
    if (s.gecersiz)
        rs->addWidget(new FatRozet(FatRozet::gecersiz(s.gecersizNeden.value_or(QStringLiteral("iptal")))));
    if (s.onay)
        rs->addWidget(new FatRozet(FatRozet::ton(fatOnayEtiketi(s.onay->durum), fatOnayTonu(s.onay->durum))));
    if (s.manuel())
        rs->addWidget(new FatRozet(FatRozet::ton(QStringLiteral("Manuel"), QStringLiteral("muted"))));
    bd->addWidget(rozetler);
    // The total is made bold by comparing its label text, so renaming "Toplam" in satirlar means
    // changing it here as well.
    for (const auto &[etiket, deger] : satirlar(s))
        bd->addWidget(new FatKv(etiket, deger, nullptr, etiket == u"Toplam", bilgi));

    auto *dugmeler = new QWidget(bilgi);
    auto *ds = new SarmaliDuzen(6, 6, false, dugmeler);
    // Makes a click handler for one action code. The handler holds copies of eylem and the code
    // because it runs long after the constructor's parameters are gone.
    const auto gonder = [eylem](const QString &kod) {
        return [eylem, kod] {
            if (eylem)
                eylem(kod);
        };
    };
    // The same document test as in indirmeler, so these two buttons and the PDF entry of the menu
    // appear together.
    if (s.yeniBicim && (s.belge.var || s.belge.uzak)) {
        ds->addWidget(new DpxDugme(
            {.etiket = QStringLiteral("PDF aç"), .simge = Ikon{0xf1c1}, .eylem = gonder("pdf_ac")}));
        ds->addWidget(new DpxDugme(
            {.etiket = QStringLiteral("Yazdır"), .simge = Ikon{0xf02f}, .eylem = gonder("yazdir")}));
    }
    if (s.yeniBicim) {
        auto *indir = new DpxDugme(
            {.etiket = QStringLiteral("İndir"), .simge = Ikon{0xf019}, .ipucu = QStringLiteral("İndir")});
        indir->setObjectName(QStringLiteral("fat-onizleme-indir"));
        const QStringList kodlar = indirmeler(s);
        // Set after construction because the handler needs the button's pointer to place the menu.
        // The pointer can't dangle there, since the button itself runs the handler.
        indir->setEylem([indir, kodlar, eylem] {
            // The menu follows the order of this table, and kodlar only filters it. A code added
            // to indirmeler needs an entry here or it will not be offered.
            static const QList<std::pair<QString, QString>> kEtiketler{
                {QStringLiteral("indir_pdf"), QStringLiteral("PDF")},
                {QStringLiteral("indir_xml"), QStringLiteral("XML")},
                {QStringLiteral("indir_ubl"), QStringLiteral("UBL (XML)")},
                {QStringLiteral("indir_html"), QStringLiteral("HTML")},
                {QStringLiteral("indir_csv"), QStringLiteral("CSV")}};
            // popup returns at once, so the menu must live on the heap. It is built anew for each
            // click and deletes itself on closing.
            auto *menu = new QMenu(indir);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            for (const auto &[kod, etiket] : kEtiketler)
                if (kodlar.contains(kod))
                    dpxMenuOgesiEkle(menu, {.etiket = etiket, .simge = Ikon{0xf019}, .veri = kod});
            QObject::connect(menu, &QMenu::triggered, menu, [eylem](QAction *a) {
                if (eylem)
                    eylem(a->data().toString());
            });
            menu->popup(indir->mapToGlobal(QPoint(0, indir->height())));
        });
        ds->addWidget(indir);
    }
    auto *detay = new DpxDugme({.etiket = QStringLiteral("Detay"),
                                .simge = Ikon{0xf06e},
                                .birincil = true,
                                .eylem = gonder("detay"),
                                .ipucu = QStringLiteral("Fatura detayı (Enter)")});
    detay->setObjectName(QStringLiteral("fat-onizleme-detay"));
    ds->addWidget(detay);
    bd->addSpacing(4);
    bd->addWidget(dugmeler);

    auto *kaydirma = new YariYukseklik(this);
    // Despite the similar name, bilgi_ is the scroll area and not the content widget bilgi:
    // resizeEvent must limit the area for its content to scroll.
    bilgi_ = kaydirma;
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidgetResizable(true);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    bilgi->setAutoFillBackground(false);
    kaydirma->setWidget(bilgi);
    kaydirma->viewport()->setAutoFillBackground(false);
    dizi->addWidget(kaydirma);

    auto *cizgi = new QWidget(this);
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(Tema::kartKenari)));
    dizi->addWidget(cizgi);

    // The document area takes the rest.
    auto *belgeAlani = new QWidget(this);
    belgeAlani->setObjectName(QStringLiteral("fat-onizleme-belge"));
    belgeAlani->setAttribute(Qt::WA_StyledBackground);
    // The lower corners use the radius of 14 that fatKartZemini paints, so this ground does not
    // cover the card's rounding. The id selector keeps the rule off the child widgets.
    belgeAlani->setStyleSheet(
        QStringLiteral("#fat-onizleme-belge { background: %1; border-bottom-left-radius: 14px; "
                       "border-bottom-right-radius: 14px; }")
            .arg(Tema::stilRengi(gri50)));
    auto *ba = dpxDikeyDuzen(belgeAlani);
    if (s.yeniBicim) {
        FatPdfAlani::Ayar a;
        a.id = s.id;
        a.faturaNo = s.faturaNo;
        a.anahtar = s.belge.anahtar;
        // The two flags differ for a document that is only uzak: belgeVar is true, but automatic
        // loading stays off.
        a.otomatikYukle = s.belge.var;
        a.belgeVar = s.belge.var || s.belge.uzak;
        a.gecikme = std::chrono::milliseconds(300);
        a.yuklendi = std::move(belgeYuklendi);
        pdf_ = new FatPdfAlani(oturum, std::move(a), belgeAlani);
        pdf_->setObjectName(QStringLiteral("pdf-") + QString::number(s.id));
        ba->addWidget(pdf_);
    } else {
        // In this branch pdf_ stays null, so callers of pdfAlani() must check for it.
        QLabel *e = fatYazi(QStringLiteral("Belge önizlemesi sunucu güncellenince açılır."), 12, gri500,
                            belgeAlani, QFont::Normal, false);
        e->setAlignment(Qt::AlignCenter);
        e->setWordWrap(true);
        ba->addWidget(e);
    }
    dizi->addWidget(belgeAlani, 1);
}

void FatOnizlemePaneli::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The information section gets at most half the height but never a limit below 120: a panel
    // 600 high gives 300, one 200 high gives 120 rather than 100.
    bilgi_->setMaximumHeight(std::max(120, height() / 2));
}

void FatOnizlemePaneli::paintEvent(QPaintEvent *) {
    fatKartZemini(this);
}

} // namespace tarvix
