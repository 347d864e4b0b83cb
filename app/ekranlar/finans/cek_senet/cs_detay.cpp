/*
 * Shows one cheque or note in a side drawer, with its fields, links and status history.
 * csDetayPaneli() puts a CsDetayIcerigi in the drawer, and that widget watches the session's
 * cached read for the record's id. At each signal yenile() makes a text signature of the state and
 * swaps the body when it differs: kayitGovdesi() builds it from a loaded record, and a status card
 * with a retry stands in while there is none. A CsZamanSatiri draws one history entry, and its two
 * text functions also feed the signature.
 */
#include "app/ekranlar/finans/cek_senet/cs_detay.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/finans/cek_senet/cs_durum.h"
#include "app/ekranlar/finans/cek_senet/cs_rozet.h"
#include "app/ekranlar/finans/fin_hata_metni.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/ortak/fin_cekmece.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

const QString kRedMetni =
    QStringLiteral("Bu bölümü görüntüleme yetkiniz yok. Yöneticinizden \"Nakit\" görüntüleme izni isteyin.");

QLabel *yazi(const QString &m, qreal boyut, int agirlik, QRgb renk, QWidget *ust) {
    QLabel *l = dpxDuzEtiket(m, ust);
    l->setFont(dpxYazi(boyut, QFont::Weight(agirlik)));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

QString tireYoksa(const QString &m) {
    return m.isEmpty() ? QStringLiteral("—") : m;
}

} // namespace

// The dot takes the colour of the status the entry led to. The left margin of 26 px keeps the
// texts clear of the rail drawn in paintEvent(), and the last entry drops the 14 px below it
// because nothing follows.
CsZamanSatiri::CsZamanSatiri(const CsGecmisSatiri &s, bool son, QWidget *ust)
    : QWidget(ust), nokta_(QColor::fromRgba(csDurumRenk(s.yeniDurum).second)), son_(son) {
    setObjectName(QStringLiteral("zamanSatiri"));
    auto *d = dpxDikeyDuzen(this, 2, {26, 0, 0, son ? 0 : 14});
    QLabel *baslik = yazi(baslikMetni(s), 13, QFont::Bold, s.geriAlindi ? gri400 : gri900, this);
    baslik->setObjectName(QStringLiteral("baslik"));
    // The font is read back from the label so that the strike-out of an undone step is added to
    // the size and weight already set.
    QFont f = baslik->font();
    f.setStrikeOut(s.geriAlindi);
    baslik->setFont(f);
    d->addWidget(baslik);
    QLabel *meta = yazi(metaMetni(s), 11.5, QFont::Normal, gri500, this);
    meta->setObjectName(QStringLiteral("meta"));
    meta->setWordWrap(true);
    d->addWidget(meta);
    if (!s.aciklama.isEmpty()) {
        QLabel *n = yazi(s.aciklama, 12, QFont::Normal, gri700, this);
        n->setObjectName(QStringLiteral("not"));
        n->setWordWrap(true);
        d->addWidget(n);
    }
}

// An entry without an old status, such as a first one, shows the new label alone; otherwise both
// are joined by an arrow.
QString CsZamanSatiri::baslikMetni(const CsGecmisSatiri &s) {
    return s.eskiEtiket.isEmpty() ? s.yeniEtiket : s.eskiEtiket + QStringLiteral(" → ") + s.yeniEtiket;
}

// Joins with dots what is known: the date, then user, account and the undone mark. The date of the
// operation is preferred, and the time of the entry stands in when it is empty.
QString CsZamanSatiri::metaMetni(const CsGecmisSatiri &s) {
    QStringList p{crTarihSaat(s.islemTarihi.isEmpty() ? s.zaman : s.islemTarihi)};
    if (!s.kullanici.isEmpty())
        p << s.kullanici;
    if (!s.hesapAdi.isEmpty())
        p << s.hesapAdi;
    if (s.geriAlindi)
        p << QStringLiteral("geri alındı");
    return p.join(QStringLiteral(" · "));
}

void CsZamanSatiri::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The rail: 18 px wide, the dot at the title's height, the line down to the next entry.
    const qreal x = 9;
    // The dot below spans y = 4 to 14, so the line starts at its lower edge. It is height() - 10
    // tall from there and would end 4 px under the widget; Qt clips it, so it reaches the bottom
    // edge at any height of the text.
    if (!son_)
        p.fillRect(QRectF(x - 1, 14, 2, height() - 10), QColor::fromRgba(gri100));
    // Without a pen the dot keeps its radius of exactly 5 px; an outline would add to it.
    p.setPen(Qt::NoPen);
    p.setBrush(nokta_);
    p.drawEllipse(QPointF(x, 9), 5, 5);
}

CsDetayIcerigi::CsDetayIcerigi(Kapsayici &oturum, qint64 id, QWidget *ust)
    : QWidget(ust), oturum_(oturum), id_(id), izleme_(csDetayProvider(oturum).izle(id)) {
    setObjectName(QStringLiteral("csDetay"));
    // The layout must exist before the first yenile(), which adds the body through layout().
    dpxDikeyDuzen(this);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &CsDetayIcerigi::yenile);
    // The read may already hold a value, in which case no signal need follow, so the first body is
    // built here.
    yenile();
}

CsDetayIcerigi::~CsDetayIcerigi() = default;

// Until the record has come the title is a general one; afterwards it names direction and type.
// yenile() reads it anew for each body, so the title changes together with the content.
QString CsDetayIcerigi::baslik() const {
    const std::optional<CsDetay> &d = izleme_.durum().deger;
    if (!d)
        return QStringLiteral("Çek / Senet");
    return (d->kayit.yon == u"verilen" ? QStringLiteral("Verilen ") : QStringLiteral("Alınan ")) +
           d->kayit.turEtiketi();
}

QString CsDetayIcerigi::altBaslik() const {
    const std::optional<CsDetay> &d = izleme_.durum().deger;
    if (!d)
        return {};
    QStringList p;
    if (!d->kayit.belgeNo.isEmpty())
        p << d->kayit.belgeNo;
    p << d->kayit.kisi();
    return p.join(QStringLiteral(" · "));
}

void CsDetayIcerigi::yenile() {
    const auto &durum = izleme_.durum();
    // Rebuilt only when what it shows changed: a reload of the same record keeps the page.
    QString imza;
    if (durum.deger)
        imza = QString::fromStdString(
            Json{{"k", durum.deger->kayit.id}, {"d", durum.deger->kayit.durum.toStdString()}}.dump());
    if (durum.deger) {
        // Every field and history row counts: the reload after a step brings new ones.
        QStringList p{durum.deger->kayit.durum,
                      durum.deger->kayit.aciklama,
                      durum.deger->kayit.hesapAdi,
                      durum.deger->kayit.ciroCariAdi,
                      durum.deger->kayit.vadeTarihi,
                      QString::number(durum.deger->gecmis.size()),
                      QString::number(durum.deger->kayit.tutar)};
        // The rows are compared by the same texts they display. Undoing a step adds "geri alındı"
        // to its meta text, which is enough to change the signature although the number of rows
        // stays the same.
        for (const CsGecmisSatiri &g : durum.deger->gecmis)
            p << CsZamanSatiri::baslikMetni(g) + CsZamanSatiri::metaMetni(g);
        imza += p.join(u'|');
    } else {
        // The error's text is part of the signature, so one error followed by a different one
        // redraws the card, while a repeat of the same one does not.
        imza = durum.hata ? QStringLiteral("hata:") + finHataMetni(durum.hata) : QStringLiteral("yukleniyor");
    }
    // No branch above leaves the text empty, so a still empty imza_ cannot match and the first
    // call builds a body.
    if (imza == imza_)
        return;
    imza_ = imza;
    // The old body is hidden at once, so that it does not stand beside the new one, but deleted
    // later: the call may come from a button inside it, and deleting that during its own click
    // would crash.
    if (govde_) {
        govde_->hide();
        govde_->deleteLater();
    }
    QWidget *icerik = nullptr;
    if (durum.deger) {
        icerik = kayitGovdesi(*durum.deger);
    } else {
        QPointer<CsDetayIcerigi> ben(this);
        icerik = finDurumKarti(
            durum.hata,
            [ben] {
                // Asks the cached read to load this id again. The answer does not come back here
                // but through the watched signal, which runs the widget's own yenile().
                if (ben)
                    csDetayProvider(ben->oturum_).yenile(ben->id_);
            },
            kRedMetni);
    }
    govde_ = new FinCekmeceGovde({.baslik = baslik(), .altBaslik = altBaslik(), .icerik = icerik}, this);
    layout()->addWidget(govde_);
}

// Builds the page for a loaded record. The widget has no parent at first; yenile() passes it to
// the new drawer body. The labels and rows inside are children of w, so they go when it goes.
QWidget *CsDetayIcerigi::kayitGovdesi(const CsDetay &d) {
    const CekSenet &k = d.kayit;
    auto *w = new QWidget;
    auto *kok = dpxDikeyDuzen(w, 10, {20, 4, 20, 20});

    auto *ust = new QHBoxLayout;
    ust->addWidget(new CsDurumRozeti(k.durum, k.durumEtiket, w));
    ust->addStretch();
    QLabel *tutar = yazi(crPara(k.tutar), 20, QFont::Bold, gri900, w);
    tutar->setObjectName(QStringLiteral("tutar"));
    ust->addWidget(tutar);
    kok->addLayout(ust);

    auto *alanlar = new QVBoxLayout;
    alanlar->setSpacing(0);
    // Adds one label and value row. It captures by reference, which holds because it is used only
    // while this function runs.
    const auto satir = [&](const QString &etiket, const QString &deger) {
        auto *r = new QWidget(w);
        r->setObjectName(QStringLiteral("alanSatiri"));
        // Lets Qt paint the style sheet's border on a plain widget. The selector names the row's
        // id so that the labels inside do not get the line too.
        r->setAttribute(Qt::WA_StyledBackground);
        r->setStyleSheet(
            QStringLiteral("#alanSatiri { border-bottom: 1px solid %1; }").arg(Tema::stilRengi(gri100)));
        // The rows share one object name, so the label is kept as a property that tells them
        // apart.
        r->setProperty("etiket", etiket);
        auto *rd = dpxYatayDuzen(r, -1, {0, 7, 0, 7});
        QLabel *e = yazi(etiket, 12, QFont::Normal, gri500, r);
        e->setFixedWidth(110);
        rd->addWidget(e);
        QLabel *v = yazi(deger, 12.5, QFont::DemiBold, gri900, r);
        v->setObjectName(QStringLiteral("deger"));
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v->setWordWrap(true);
        rd->addWidget(v, 1);
        alanlar->addWidget(r);
    };
    QString vade = crTarih(k.vadeTarihi);
    // The remaining days are added just for an open record, the same rule as in the list's due
    // cell.
    if (k.gunKaldi && k.acik())
        vade += QStringLiteral(" · ") + finKalanMetni(*k.gunKaldi);
    satir(QStringLiteral("Vade"), vade);
    satir(QStringLiteral("Düzenleme"), crTarih(k.duzenlemeTarihi));
    satir(QStringLiteral("Cari"), tireYoksa(k.cariAdi));
    satir(QStringLiteral("Keşideci"), tireYoksa(k.kesideci));
    // A note has no bank row at all, while a cheque without a bank shows a dash. The account,
    // endorsement and description rows below are left out when empty instead.
    if (k.tur != u"senet")
        satir(QStringLiteral("Banka"), tireYoksa(k.bankaAdi));
    if (!k.hesapAdi.isEmpty())
        satir(QStringLiteral("Kasa/Banka"), k.hesapAdi);
    if (!k.ciroCariAdi.isEmpty())
        satir(QStringLiteral("Ciro edilen"), k.ciroCariAdi);
    if (!k.aciklama.isEmpty())
        satir(QStringLiteral("Açıklama"), k.aciklama);
    kok->addLayout(alanlar);

    QPointer<CsDetayIcerigi> ben(this);
    // Kept apart from ben, since the link is opened after the drawer was told to close and the
    // content may be gone by then. The closure must not reach the session through it.
    Kapsayici *oturum = &oturum_;
    auto *baglantilar = new QHBoxLayout;
    baglantilar->setSpacing(8);
    const auto ac = [ben, oturum](QString yol) {
        return [ben, oturum, yol] {
            // The drawer closes first; the route changes under it then.
            if (ben)
                dpxDiyalogKapat(ben);
            tklBaglantiAc(*oturum, yol);
        };
    };
    // An id of 0 means there is no account to open. For id 7 the link is
    // "/musteriler/detay?id=7&sekme=ekstre".
    if (k.cariId > 0) {
        auto *b =
            new DpxDugme({.etiket = QStringLiteral("Cari detayı"),
                          .simge = Ikon{0xf007},
                          .eylem = ac(QStringLiteral("/musteriler/detay?id=%1&sekme=ekstre").arg(k.cariId))},
                         w);
        b->setObjectName(QStringLiteral("cariDetayi"));
        baglantilar->addWidget(b);
    }
    // The button needs both an account and a written movement; the link itself carries just the
    // account.
    if (k.hesapId > 0 && k.finansHareketId > 0) {
        auto *b = new DpxDugme({.etiket = QStringLiteral("Kasa/banka hareketi"),
                                .simge = Ikon{0xf19c},
                                .eylem = ac(QStringLiteral("/kasa-banka?hesap=%1").arg(k.hesapId))},
                               w);
        b->setObjectName(QStringLiteral("kasaHareketi"));
        baglantilar->addWidget(b);
    }
    baglantilar->addStretch();
    kok->addLayout(baglantilar);

    kok->addWidget(yazi(QStringLiteral("Zaman Çizelgesi"), 13.5, QFont::Bold, gri900, w));
    if (d.gecmis.isEmpty()) {
        QLabel *bos = yazi(QStringLiteral("Durum geçmişi yok."), 12, QFont::Normal, gri500, w);
        bos->setObjectName(QStringLiteral("gecmisYok"));
        kok->addWidget(bos);
    }
    // Entries keep the order of the history as it came. The flag marks the last one, which draws
    // no line below its dot: with three entries it is set at i = 2, where 2 + 1 equals the size.
    for (qsizetype i = 0; i < d.gecmis.size(); ++i)
        kok->addWidget(new CsZamanSatiri(d.gecmis[i], i + 1 == d.gecmis.size(), w));
    kok->addStretch();
    return w;
}

// The content is created without a parent and handed to finCekmece() with a width of 500. The task
// ends when the drawer's own task does, so a caller that does not wait goes on while the drawer is
// open.
QCoro::Task<> csDetayPaneli(QWidget *ekran, Kapsayici &oturum, qint64 id) {
    auto *icerik = new CsDetayIcerigi(oturum, id);
    co_await finCekmece(ekran, icerik, 500);
}

} // namespace tarvix
