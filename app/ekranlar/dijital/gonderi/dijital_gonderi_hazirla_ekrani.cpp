/*
 * Runs the composer for one post, new or edited, from the empty form to the server's answer. User
 * actions change durum_, the form's state, and then call ciz, which rebuilds the cards from it,
 * while the text input, the advanced panel and the preview are kept and updated in place. Media go
 * up through a queue, one write flow per file, and the post itself goes through the flow in
 * yazma_. The outcome of a publish, an edit or a repeat ends in sonucuIsle. The coroutines hold a
 * QPointer to the screen and test it after a wait, before they touch members again.
 */
#include "app/ekranlar/dijital/gonderi/dijital_gonderi_hazirla_ekrani.h"

#include "app/ekranlar/dijital/dj_duzen.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_duzen_bosaltma.h"
#include "app/kit/dpx_kaydirma_alani.h"

#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/gonderi/dijital_onizleme.h"
#include "app/ekranlar/dijital/dijital_ai_gorsel_yeniden.h"
#include "app/ekranlar/dijital/dijital_ai_penceresi.h"
#include "app/ekranlar/dijital/gonderi/dj_gonderi_yazmasi.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/ekranlar/dijital/gonderi/dj_yayin_sonucu_penceresi.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <nlohmann/json.hpp>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QFileInfo>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// Least content width in pixels for form and preview side by side. yonuAyarla takes the page's two
// 18 px margins off first, so the screen itself must be at least 1016 wide: at 1015 the content is
// 979 and the two are stacked.
constexpr int kYanYana = 980;

// Plain text format matters here: names and messages from the server would otherwise be parsed as
// rich text when they contain tags. The label is made without a parent, and the layout that
// receives it gives it one.
QLabel *yazi(const QString &m, const QString &stil = {}) {
    auto *l = new QLabel(m);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    if (!stil.isEmpty())
        l->setStyleSheet(stil);
    return l;
}

// Fades the widget together with its children. The effect belongs to w, and setting a new one
// deletes the one before, so repeated calls do not pile up.
void soluk(QWidget *w, qreal opaklik) {
    auto *e = new QGraphicsOpacityEffect(w);
    e->setOpacity(opaklik);
    w->setGraphicsEffect(e);
}

// Takes the opacity as 0 to 1 and truncates it to a byte: 0.08 gives 20 and 0.22 gives 56.
QString renkli(const QColor &c, qreal a) {
    return Tema::stilRengi(Tema::saydam(c.rgba(), int(a * 255)));
}

// One account as a chip: state, platform, name and client, approval and connection marks.
class HesapCipi : public QWidget {
public:
    // An empty tikla is how the caller marks a chip that cannot be chosen: the chip then shows the
    // forbidden cursor and ignores clicks. The constructor does not work this out from the
    // account, so the caller has to combine lock, edit mode and connection itself, as hesaplariCiz
    // does.
    HesapCipi(const DjHesap &h, bool secili, bool duzenleme, std::function<void()> tikla,
              QWidget *ust = nullptr)
        : QWidget(ust), tikla_(std::move(tikla)) {
        // The account id makes the name unique, and the style sheets below select by it. The frame
        // is therefore drawn around the chip alone and is not inherited by the labels inside it.
        setObjectName(QStringLiteral("hesapCipi_%1").arg(h.id));
        // A QWidget subclass paints no style sheet background or border without this attribute.
        setAttribute(Qt::WA_StyledBackground);
        const bool bagli = DjGonderiDurumu::bagli(h);
        const QColor p = platformRengi(h.platform);
        auto *s = dpxYatayDuzen(this, 8, {10, 7, 12, 7});
        // Edit mode wins over selection: the one account of an edited post shows a lock, not a
        // ticked box, because it cannot be changed there.
        const Ikon durum = duzenleme ? Ikon{0xf023} : secili ? Ikon{0xf14a} : Ikon{0xf0c8, IkonStili::Cizgi};
        s->addWidget(
            new IkonEtiketi(durum, 14, secili || duzenleme ? p : QColor::fromRgba(Tema::Palet::gri400)));
        s->addWidget(new IkonEtiketi(platformIkonu(h.platform), 14, p));
        auto *ad = dpxDikeyDuzen(nullptr, 0);
        ad->addWidget(
            yazi(h.kullaniciAdi.isEmpty() ? h.gorunenAd() : DjGonderiDurumu::kullaniciEtiketi(h.kullaniciAdi),
                 djStil(QStringLiteral("font-weight:700;color:{gri900};"))));
        if (!h.cariAdi.isEmpty())
            ad->addWidget(yazi(h.cariAdi, djStil(QStringLiteral("color:{gri500};font-size:11px;"))));
        s->addLayout(ad);
        if (h.onayGerekliFirma)
            s->addWidget(new IkonEtiketi(Ikon{0xf4fd}, 12, QColor::fromRgba(Tema::Palet::amber600)));
        if (!bagli)
            s->addWidget(new IkonEtiketi(Ikon{0xf071}, 12, QColor::fromRgba(Tema::Palet::amber600)));
        // Three looks: connected and selected gets a tint and border in the platform's colour,
        // connected gets a plain white card, and an account without a connection is greyed and
        // faded, whether or not it is selected.
        if (bagli && secili)
            setStyleSheet(QStringLiteral("#%1{background:%2;border:1.5px solid %3;border-radius:10px;}")
                              .arg(objectName(), renkli(p, 0.08), p.name()));
        else if (bagli)
            setStyleSheet(djStil(QStringLiteral(
                                     "#%1{background:{beyaz};border:1px solid {gri200};border-radius:10px;}"))
                              .arg(objectName()));
        else {
            setStyleSheet(djStil(QStringLiteral(
                                     "#%1{background:{gri50};border:1px solid {gri200};border-radius:10px;}"))
                              .arg(objectName()));
            soluk(this, 0.55);
        }
        // One tooltip has to serve, so the strongest reason comes first: a missing connection,
        // then edit mode, then the note on customer approval.
        if (!bagli)
            setToolTip(DjGonderiDurumu::bagliDegilNedeni(h));
        else if (duzenleme)
            setToolTip(
                QStringLiteral("Düzenlemede hesap değiştirilemez; başka hesap için yeni gönderi oluşturun."));
        else if (h.onayGerekliFirma)
            setToolTip(QStringLiteral("Bu müşteri için paylaşımlar müşteri onayına gider."));
        setCursor(tikla_ ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    }
    // The handler is copied before the call because it ends in a redraw that replaces the chips.
    // The copy keeps the running function and what it captured alive even if this chip and its
    // tikla_ go away meanwhile.
    void tikla() {
        if (tikla_) {
            const auto f = tikla_;
            f();
        }
    }

protected:
    void mouseReleaseEvent(QMouseEvent *) override { tikla(); }

private:
    std::function<void()> tikla_;
};

// One medium's tile: uploading, failed, open (the upload may have arrived), a video, a picture.
class MedyaKaresi : public QWidget {
public:
    // Works on its own copy of the medium, so the tile does not depend on the list in durum_,
    // which may change before the next redraw. A null picture is allowed and is drawn as a symbol.
    MedyaKaresi(const DjGonderiMedyasi &m, bool kapak, bool ai, QImage resim, QWidget *ust = nullptr)
        : QWidget(ust), m_(m), kapak_(kapak), ai_(ai), resim_(std::move(resim)) {
        setObjectName(QStringLiteral("medyaKaresi"));
        setFixedSize(76, 76);
        setToolTip(m.hata.isEmpty() ? m.dosyaAdi : m.hata);
        if (m.yukleniyor()) {
            // Centred by hand: (76 - 18) / 2 = 29 on both axes.
            auto *d = new DpxDonenSimge(18, Tema::Palet::mavi600, this);
            d->move(29, 29);
        }
    }
    const DjGonderiMedyasi &medya() const { return m_; }

protected:
    // Paints from back to front: grey base, state symbol or picture, border, AI mark. A medium
    // still uploading matches none of the state branches unless it already holds a result, so the
    // base shows behind the spinner child.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath yol;
        // One pixel inside the widget, so that half of the 2 px border does not fall outside and
        // get cut off.
        yol.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 9, 9);
        p.fillPath(yol, QColor::fromRgba(Tema::Palet::gri100));
        const auto simge = [&](char32_t kod, QColor renk) {
            p.setFont(ikonYazisi(20));
            p.setPen(renk);
            p.drawText(rect(), Qt::AlignCenter, QString::fromUcs4(&kod, 1));
        };
        // The order ranks the states: a failure hides an open outcome, and both hide the medium
        // itself. The border colour below follows the same ranking, so symbol and border agree.
        if (m_.basarisiz())
            simge(0xf06a, QColor::fromRgba(Tema::Palet::kirmizi600));
        else if (m_.belirsiz)
            simge(0xf059, QColor::fromRgba(Tema::Palet::amber600));
        else if (m_.medya && m_.medya->type == u"video")
            simge(0xf008, QColor::fromRgba(Tema::Palet::gri600));
        else if (m_.medya) {
            if (resim_.isNull()) {
                simge(0xf03e, QColor::fromRgba(Tema::Palet::gri400));
            } else {
                p.save();
                p.setClipPath(yol);
                // Fills the tile and crops the overhang evenly. A 400 x 200 picture is scaled to
                // 152 x 76, and the source rectangle starts at (152 - 76) / 2 = 38, which drops 38
                // px on the left and on the right.
                const QImage k =
                    resim_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
                p.drawImage(rect(), k,
                            QRect((k.width() - width()) / 2, (k.height() - height()) / 2, width(), height()));
                p.restore();
            }
        }
        // The cover's blue border gives way to red and amber, so a first medium that failed is
        // shown as failed, not as the cover. The states with a colour of their own get 2 px, the
        // ordinary tile 1 px.
        QColor kenar = m_.basarisiz() ? QColor::fromRgba(Tema::Palet::kirmizi600)
                       : m_.belirsiz  ? QColor::fromRgba(Tema::Palet::amber600)
                       : kapak_       ? QColor::fromRgba(Tema::Palet::mavi600)
                                      : QColor::fromRgba(Tema::Palet::gri200);
        p.setPen(QPen(kenar, kapak_ || m_.basarisiz() || m_.belirsiz ? 2 : 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(yol);
        if (ai_) {
            const QRectF r(4, height() - 20, 22, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(Tema::Palet::mor700));
            p.drawRoundedRect(r, 5, 5);
            QFont f = font();
            f.setPixelSize(9);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor::fromRgba(Tema::Palet::beyaz));
            p.drawText(r, Qt::AlignCenter, QStringLiteral("AI"));
        }
    }

private:
    static QFont ikonYazisi(int boyut) { return ikonYaziTipi(IkonStili::Dolu, boyut); }
    DjGonderiMedyasi m_;
    bool kapak_, ai_;
    QImage resim_;
};

} // namespace

// Connects the sources of change to ciz, builds the widgets, then starts loading. A duzenle id
// makes this the editor of an existing post, which begins with detayYukle; otherwise the form is
// usable at once. The guard bekci_ asks durum_.kirli() through a function, so no separate flag for
// unsent content has to be kept up to date.
DijitalGonderiHazirlaEkrani::DijitalGonderiHazirlaEkrani(Kapsayici &oturum, qint64 cariId, QString tarih,
                                                         qint64 duzenle, QWidget *ust,
                                                         DjGonderiDurumu::Saat saat)
    : QWidget(ust), oturum_(oturum), durum_(cariId, std::move(tarih), duzenle, std::move(saat)),
      yazma_(new DjGonderiYazmasi(oturum, durum_.duzenleId, this)),
      bekci_(new FormBekcisi(&oturum, this, this)) {
    setObjectName(QStringLiteral("DijitalGonderiHazirlaEkrani"));
    bekci_->metinAyarla(QStringLiteral("Gönderide göndermediğiniz içerik var."));
    bekci_->ipucuAyarla(
        QStringLiteral("Göndermek için \"Vazgeç\"i seçip yayın kartındaki düğmeyi kullanın."));
    bekci_->kirliIslevAyarla([this] { return durum_.kirli(); });
    // Kept in a member function object, so the source of the files can be replaced; sec calls
    // whatever is set and does nothing when it is empty. A cancelled dialog gives an empty list
    // and leaves the remembered folder as it was.
    dosyaSecici_ = [](QWidget *ust) {
        const QStringList l =
            QFileDialog::getOpenFileNames(ust, QStringLiteral("Medya seç"), dpxDosyaKlasoru(),
                                          QStringLiteral("Görsel ve video (*.jpg *.jpeg *.png "
                                                         "*.webp *.mp4 *.mov)"));
        if (!l.isEmpty())
            dpxDosyaKlasorunuHatirla(l.first());
        return l;
    };
    yetki_ = dijitalYetkiProvider(oturum_).izle(0);
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalGonderiHazirlaEkrani::ciz);
    // The customer list feeds the selector, which exists for a new post only. When editing,
    // markalar_ stays unset, and this is why hesaplariCiz asks gecerli() before reading it.
    if (!durum_.duzenleme()) {
        markalar_ = dijitalMarkaSecenekleriProvider(oturum_).izle(0);
        connect(&markalar_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalGonderiHazirlaEkrani::ciz);
    }
    connect(yazma_, &DjGonderiYazmasi::degisti, this, &DijitalGonderiHazirlaEkrani::ciz);
    // Typing in the advanced fields refreshes the preview alone. A full ciz here would rebuild the
    // cards on every keystroke.
    connect(&durum_.alanlar, &DjGelismisAlanlar::degisti, this, &DijitalGonderiHazirlaEkrani::onizlemeyiCiz);
    // Has to come before the calls below: detayYukle draws before its first wait, and ciz uses
    // form_, detayKutusu_ and the other widgets without testing them.
    kur();
    hesaplariIzle();
    if (durum_.duzenleme())
        detayYukle();
    ciz();
}

DijitalGonderiHazirlaEkrani::~DijitalGonderiHazirlaEkrani() = default;

// Watches the account list of the current customer. It returns early when that list is already
// watched, so it can be called after anything that may have changed cariId, and the same handle is
// not connected a second time. It does not draw, which is left to the caller.
void DijitalGonderiHazirlaEkrani::hesaplariIzle() {
    if (hesaplar_.gecerli() && hesaplar_.anahtar() == durum_.cariId)
        return;
    hesaplar_ = djGonderiHesaplariProvider(oturum_).izle(durum_.cariId);
    // The selection is matched against the new list before the redraw, so that the chips, the
    // count in the header and the preview work from the same accounts.
    connect(&hesaplar_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
        if (hesaplar_.durum().deger)
            durum_.secimiBuda(hesaplar_.durum().deger->hesaplar);
        ciz();
    });
    // A list that was already loaded need not signal again after the connect, so it is applied
    // here directly.
    if (hesaplar_.durum().deger)
        durum_.secimiBuda(hesaplar_.durum().deger->hesaplar);
}

// While the list is loading or has failed, durum_ is asked with an empty list rather than not at
// all. It has the last word on what is shown, which matters in edit mode, where the chips are
// drawn without waiting for the list.
QList<DjHesap> DijitalGonderiHazirlaEkrani::gosterilenHesaplar() const {
    const QList<DjHesap> liste =
        hesaplar_.gecerli() && hesaplar_.durum().deger ? hesaplar_.durum().deger->hesaplar : QList<DjHesap>();
    return durum_.gosterilenler(liste);
}

// An empty text means that there is no reason to lock. It uses djYetkiVar, the test for display;
// sending goes through gonderilebilir, which adds the stricter djYazmaYetkisiVar.
QString DijitalGonderiHazirlaEkrani::kilitNedeni() const {
    return durum_.kilitNedeni(djYetkiVar(yetki_.durum(), QStringLiteral("edit")),
                              djYetkiVar(yetki_.durum(), QStringLiteral("create")));
}

// The action handlers ask this again when they run and do not rely on the state at the last draw,
// since rights or the post's state can change between drawing a button and the click on it.
bool DijitalGonderiHazirlaEkrani::kilitli() const {
    return durum_.kilitli(kilitNedeni());
}

bool DijitalGonderiHazirlaEkrani::gonderilebilir() const {
    // Rights fail open on screen, but a publish waits until the server has given the right.
    const QString hak = durum_.duzenleme() ? QStringLiteral("edit") : QStringLiteral("create");
    // While an outcome is open the same post goes again under its id, and a changed one waits
    // for the read-back (the flow refuses it when that cannot tell).
    return !kilitli() && djYazmaYetkisiVar(yetki_.durum(), hak) && !yazma_->akis().sorguluyor();
}

// False as long as kur has not made the layout, so it may be asked early.
bool DijitalGonderiHazirlaEkrani::yanYana() const {
    return ikili_ && ikili_->direction() == QBoxLayout::LeftToRight;
}

// Builds the frame once: the page, the empty named boxes and the widgets that live as long as the
// screen. The draw methods later empty and refill the boxes but leave the frame alone, so the
// scroll position and the cursor in the text input are not lost with a redraw.
void DijitalGonderiHazirlaEkrani::kur() {
    auto *dis = dpxDikeyDuzen(this);
    auto *kaydir = dpxKaydirmaAlani(this);
    dis->addWidget(kaydir);
    auto *sayfa = new QWidget;
    sayfa->setObjectName(QStringLiteral("gonderiSayfasi"));
    kaydir->setWidget(sayfa);
    sayfa_ = dpxDikeyDuzen(sayfa, 14, {18, 18, 18, 24});
    sayfa_->addWidget(new DijitalBaslik(oturum_, QStringLiteral("gonderi")));
    baslikSatiri_ = new QWidget;
    // baslikCiz casts this layout back to QHBoxLayout without a check, so the type here must not
    // change on its own.
    new QHBoxLayout(baslikSatiri_);
    baslikSatiri_->layout()->setContentsMargins(0, 0, 0, 0);
    sayfa_->addWidget(baslikSatiri_);
    // Takes the form's place while an edited post is loading or could not be loaded; ciz shows one
    // of the two.
    detayKutusu_ = new QWidget;
    new QVBoxLayout(detayKutusu_);
    detayKutusu_->layout()->setContentsMargins(0, 0, 0, 0);
    sayfa_->addWidget(detayKutusu_);

    form_ = new QWidget;
    ikili_ = new QBoxLayout(QBoxLayout::LeftToRight, form_);
    ikili_->setContentsMargins(0, 0, 0, 0);
    ikili_->setSpacing(16);
    auto *sol = new QWidget;
    auto *sd = dpxDikeyDuzen(sol, 14);
    // Makes an empty box with a vertical layout and a name. hesaplariCiz and yayinKartiniCiz cast
    // the layout of their boxes to QVBoxLayout, so a box made here has to keep a vertical one.
    const auto kutu = [](const char *ad) {
        auto *w = new QWidget;
        w->setObjectName(QLatin1String(ad));
        dpxDikeyDuzen(w, 8);
        return w;
    };
    bant_ = kutu("belirsizBant");
    uyarilar_ = kutu("uyarilar");
    sd->addWidget(bant_);
    sd->addWidget(uyarilar_);

    hesapGovdesi_ = kutu("hesapGovdesi");
    hesapGovdesi_->layout()->setContentsMargins(14, 4, 14, 14);
    // Kept in a member because hesaplariCiz swaps the header for a new one whenever the subtitle
    // changes.
    hesapBasligi_ = new DpxKartBasligi(Ikon{0xf0c0}, QColor::fromRgba(Tema::Palet::mavi600),
                                       QStringLiteral("1 · Hesaplar"));
    hesapKarti_ = new DpxKart(hesapBasligi_, hesapGovdesi_);
    // As tall as its wrapped chips: the card's own rule would hold it to one row.
    hesapKarti_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    sd->addWidget(hesapKarti_);

    auto *icerik = new QWidget;
    auto *id = dpxDikeyDuzen(icerik, 8, {14, 4, 14, 14});
    id->addWidget(yazi(QStringLiteral("Tür"), djStil(QStringLiteral("font-weight:600;color:{gri700};"))));
    turKutusu_ = kutu("turKutusu");
    id->addWidget(turKutusu_);
    id->addWidget(yazi(QStringLiteral("Medya"), djStil(QStringLiteral("font-weight:600;color:{gri700};"))));
    medyaAlani_ = kutu("medyaAlani");
    id->addWidget(medyaAlani_);
    auto *metinSatiri = new QHBoxLayout;
    metinSatiri->addWidget(
        yazi(QStringLiteral("Metin"), djStil(QStringLiteral("font-weight:600;color:{gri700};"))), 1);
    aiDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Zelpa AI"),
                               .simge = Ikon{0xf0d0},
                               .ipucu = QStringLiteral("Zelpa AI ile metin ve görsel üret")});
    aiDugmesi_->setObjectName(QStringLiteral("zelpaAiDugmesi"));
    metinSatiri->addWidget(aiDugmesi_);
    sayac_ = new QLabel;
    sayac_->setObjectName(QStringLiteral("metinSayaci"));
    metinSatiri->addWidget(sayac_);
    id->addLayout(metinSatiri);
    metin_ = new QPlainTextEdit;
    metin_->setObjectName(QStringLiteral("gonderiMetni"));
    djGirdiSusu(metin_, QStringLiteral("Paylaşım metni, hashtag ve etiketler…"), false);
    // The input grows between 5 and 12 text lines plus 14 px for its frame and padding. With a
    // line spacing of 16 that is 94 to 206 px, and longer text scrolls inside it.
    const int satir = QFontMetrics(metin_->font()).lineSpacing();
    metin_->setMinimumHeight(satir * 5 + 14);
    metin_->setMaximumHeight(satir * 12 + 14);
    // The fast path for typing: it stores the text and refreshes the counter and the preview, with
    // no full redraw. While the field is read-only, changes in it are not taken as the user's
    // text. It also runs when ciz sets the text from code.
    connect(metin_, &QPlainTextEdit::textChanged, this, [this] {
        if (metin_->isReadOnly())
            return;
        durum_.metin = metin_->toPlainText();
        sayaciGoster();
        onizlemeyiCiz();
    });
    id->addWidget(metin_);
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    gelismis_ = new DijitalGelismisAlanlarPaneli(&durum_.alanlar, [ben](bool acik) {
        if (!ben)
            return;
        ben->durum_.gelismisAcik = acik;
        ben->ciz();
    });
    id->addWidget(gelismis_);
    auto *icerikKarti = new DpxKart(
        new DpxKartBasligi(Ikon{0xf302}, QColor::fromRgba(Tema::Palet::mor600), QStringLiteral("2 · İçerik")),
        icerik);
    icerikKarti->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    sd->addWidget(icerikKarti);

    yayinKarti_ = kutu("yayinGovdesi");
    yayinKarti_->layout()->setContentsMargins(14, 4, 14, 14);
    sd->addWidget(new DpxKart(new DpxKartBasligi(Ikon{0xf017}, QColor::fromRgba(Tema::Palet::amber600),
                                                 QStringLiteral("3 · Yayın")),
                              yayinKarti_));
    sd->addStretch(1);
    ikili_->addWidget(sol, 1, Qt::AlignTop);
    // The preview is made last, so onizlemeyiCiz tests for it and does nothing if a signal arrives
    // while the form is still being built.
    onizleme_ = new DijitalPlatformOnizleme(&oturum_);
    onizleme_->setFixedWidth(360);
    ikili_->addWidget(onizleme_, 0, Qt::AlignTop);
    sayfa_->addWidget(form_);
    sayfa_->addStretch(1);
    // Sets a first direction from the present width; resizeEvent calls it again whenever the size
    // changes.
    yonuAyarla();
}

// Chooses between two columns and a stack. The preview is 360 px wide beside the form and takes
// the full width below it.
void DijitalGonderiHazirlaEkrani::yonuAyarla() {
    if (!ikili_)
        return;
    const bool yan = width() - 36 >= kYanYana;
    ikili_->setDirection(yan ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (yan)
        onizleme_->setFixedWidth(360);
    else {
        // setFixedWidth had set both the minimum and the maximum to 360, so both have to be
        // released before the preview can stretch.
        onizleme_->setMinimumWidth(0);
        onizleme_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void DijitalGonderiHazirlaEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yonuAyarla();
}

// Brings the whole screen in line with durum_ and can be called after any change once kur has run.
// An edited post shows the form only when it has been loaded; after that yuklenen stays set, so a
// later reload, even a failed one, keeps the form in view and does not fall back to the loading
// card.
void DijitalGonderiHazirlaEkrani::ciz() {
    const bool formVar = !durum_.duzenleme() || durum_.yuklenen;
    form_->setVisible(formVar);
    detayKutusu_->setVisible(!formVar);
    baslikCiz();
    // Emptied before the branch, so that a loading or error card does not stay behind once the
    // form is shown.
    dpxDuzeniSonraBosalt(detayKutusu_->layout());
    if (!formVar) {
        QWidget *k;
        QPointer<DijitalGonderiHazirlaEkrani> ben(this);
        // Three cases: a 404 gets a text and a way to start a new post, because asking again would
        // not bring the post back; another error gets a card with a retry; no error means that
        // loading is still under way.
        if (durum_.yuklemeHatasi && durum_.yuklemeHatasi->kod() == 404 && !durum_.yukleniyor) {
            k = new QWidget;
            k->setObjectName(QStringLiteral("gonderiBulunamadi"));
            auto *d = new QVBoxLayout(k);
            d->addWidget(new IkonEtiketi(Ikon{0xf128}, 34, QColor::fromRgba(Tema::Palet::gri300)), 0,
                         Qt::AlignHCenter);
            d->addWidget(yazi(QStringLiteral("Gönderi bulunamadı; takvimden kaldırılmış olabilir.")), 0,
                         Qt::AlignHCenter);
            if (djYetkiVar(yetki_.durum(), QStringLiteral("create")))
                d->addWidget(
                    new DpxDugme({.etiket = QStringLiteral("Yeni gönderi hazırla"),
                                  .eylem =
                                      [ben] {
                                          if (ben)
                                              ekranaGit(
                                                  ben->oturum_,
                                                  QStringLiteral("/dijital-operasyonlar/gonderi-hazirla"));
                                      }}),
                    0, Qt::AlignHCenter);
        } else if (durum_.yuklemeHatasi && !durum_.yukleniyor) {
            k = new DjDurumKarti(std::make_exception_ptr(*durum_.yuklemeHatasi), [ben] {
                if (ben)
                    ben->detayYukle();
            });
        } else {
            k = new DjDurumKarti(nullptr);
        }
        detayKutusu_->layout()->addWidget(k);
        // The cards are not filled while the form is hidden, as durum_ does not hold the post yet.
        return;
    }
    banttiCiz();
    uyarilariCiz();
    hesaplariCiz();
    medyayiCiz();
    const QString neden = kilitNedeni();
    const bool kilit = durum_.kilitli(neden);
    // The text is set only when it differs, because setPlainText moves the cursor to the start and
    // clears the undo history. Read-only is lifted for the moment so that the textChanged handler
    // stores the editor's version back in durum_. A text with "\r\n" line ends comes back with
    // "\n"; without that step the two would differ again at the next draw and the text would be
    // set each time.
    if (metin_->toPlainText() != durum_.metin) {
        const bool ro = metin_->isReadOnly();
        metin_->setReadOnly(false);
        metin_->setPlainText(durum_.metin);
        metin_->setReadOnly(ro);
    }
    djGirdiSusu(metin_, QStringLiteral("Paylaşım metni, hashtag ve etiketler…"), kilit);
    sayaciGoster();
    gelismis_->guncelle(durum_.tur, durum_.gelismisAcik, kilit);
    yayinKartiniCiz();
    onizlemeyiCiz();
}

// Counts QString units, that is UTF-16, so an emoji outside the basic plane adds 2. Past the limit
// the counter turns red and the text is left uncut, so the user can shorten it.
void DijitalGonderiHazirlaEkrani::sayaciGoster() {
    const int n = int(durum_.metin.size());
    sayac_->setText(QStringLiteral("%1 / %2").arg(n).arg(DjGonderiDurumu::kMetinSiniri));
    // A style sheet only when the colour changes: it is the dearest part of a keystroke.
    const bool fazla = n > DjGonderiDurumu::kMetinSiniri;
    // The property is missing on the first call, so the style is set then whatever the count;
    // later calls compare with the colour that is already in place.
    const QVariant once = sayac_->property("fazla");
    if (once.isValid() && once.toBool() == fazla)
        return;
    sayac_->setProperty("fazla", fazla);
    sayac_->setStyleSheet(fazla ? djStil(QStringLiteral("color:{kirmizi600};font-size:11px;"))
                                : djStil(QStringLiteral("color:{gri400};font-size:11px;")));
}

// The id, the state pill and the AI mark need yuklenen, so they appear after an edited post has
// loaded, while the title and the calendar link are there from the start.
void DijitalGonderiHazirlaEkrani::baslikCiz() {
    QLayout *l = baslikSatiri_->layout();
    dpxDuzeniSonraBosalt(l);
    auto *s = static_cast<QHBoxLayout *>(l);
    s->setSpacing(8);
    s->addWidget(new IkonEtiketi(durum_.duzenleme() ? Ikon{0xf304} : Ikon{0xf1d8}, 16,
                                 QColor::fromRgba(Tema::Palet::mavi600)));
    s->addWidget(
        yazi(durum_.duzenleme() ? QStringLiteral("Gönderiyi Düzenle") : QStringLiteral("Yeni Gönderi"),
             djStil(QStringLiteral("font-size:17px;font-weight:700;color:{gri900};"))));
    if (durum_.yuklenen) {
        s->addWidget(
            yazi(QStringLiteral("#%1").arg(durum_.yuklenen->id), djStil(QStringLiteral("color:{gri400};"))));
        s->addWidget(durumPili(durum_.yuklenen->durum));
        if (durum_.yuklenen->parametreler.ai)
            s->addWidget(new DpxPill(QStringLiteral("Zelpa AI"), QColor::fromRgba(Tema::Palet::mor100),
                                     QColor::fromRgba(Tema::Palet::mor700), Ikon{0xf544}));
    }
    s->addStretch(1);
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    if (durum_.duzenleme() && djYetkiVar(yetki_.durum(), QStringLiteral("create")))
        s->addWidget(new DpxBaglanti(QStringLiteral("Yeni gönderi →"), [ben] {
            if (ben)
                ekranaGit(ben->oturum_, QStringLiteral("/dijital-operasyonlar/gonderi-hazirla"));
        }));
    s->addWidget(new DpxBaglanti(QStringLiteral("Takvim →"), [ben] {
        if (ben)
            ekranaGit(ben->oturum_, QStringLiteral("/dijital-operasyonlar/takvim"));
    }));
}

// Draws the band for a send whose outcome is unknown, with the three ways out of it: ask the
// server, take it as stored, or repeat it. It reads the stage straight from the write flow and
// keeps no state of its own.
void DijitalGonderiHazirlaEkrani::banttiCiz() {
    QLayout *l = bant_->layout();
    dpxDuzeniSonraBosalt(l);
    YazmaAkisiTemeli &f = yazma_->akis();
    // A repeat passes through the sending stage again, and oncedenGonderildi keeps the band up
    // during it. A first send is in the same stage without that mark and shows no band.
    const bool acik = f.asama() == YazmaAsamasi::belirsiz ||
                      (f.asama() == YazmaAsamasi::gonderiliyor && f.oncedenGonderildi());
    bant_->setVisible(acik);
    if (!acik)
        return;
    auto *b = new QFrame;
    b->setObjectName(QStringLiteral("belirsizBandi"));
    b->setStyleSheet(djStil(QStringLiteral(
        "#belirsizBandi{background:{amber50};border:1px solid {amber200};border-radius:10px;}")));
    auto *d = dpxDikeyDuzen(b, -1, {12, 10, 12, 10});
    QString ne = durum_.duzenleme() ? QStringLiteral("Gönderi düzenlemesinin") : QStringLiteral("Paylaşımın");
    d->addWidget(
        yazi(ne + QStringLiteral(" sonucu belirsiz: sunucu yanıtı gelmedi, gönderi yayınlanmış olabilir. "
                                 "Takvimden durumu sorgulayın; \"Tekrar dene\" aynı işlem numarasıyla "
                                 "gönderir, ikinci kez paylaşılmaz."),
             djStil(QStringLiteral("color:{amber800};"))));
    auto *s = new QHBoxLayout;
    s->addStretch(1);
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    const bool mesgul = f.sorguluyor() || f.asama() == YazmaAsamasi::gonderiliyor;
    // During a query or a repeat the three buttons get an empty action, so a second step cannot be
    // started on the flow while one is running.
    const auto dugme = [&](const char *ad, const QString &etiket, bool birincil, std::function<void()> e) {
        auto *x = new DpxDugme(
            {.etiket = etiket, .birincil = birincil, .eylem = mesgul ? std::function<void()>() : e});
        x->setObjectName(QLatin1String(ad));
        s->addWidget(x);
    };
    dugme("durumuSor", QStringLiteral("Durumu sorgula"), false, [ben] {
        if (ben)
            ben->durumuSor();
    });
    dugme("kaydedildiSay", QStringLiteral("Kaydedildi say"), false, [ben] {
        if (ben)
            ben->kaydedildiSay();
    });
    dugme("tekrarDene", QStringLiteral("Tekrar dene"), true, [ben] {
        if (ben)
            ben->tekrarDene();
    });
    d->addLayout(s);
    l->addWidget(b);
}

// Derives the look of a warning from its one colour: 7 percent opacity for the background, 22
// percent for the border and a darker shade for the text. With no warnings the box is hidden, so
// the column leaves no gap for it.
void DijitalGonderiHazirlaEkrani::uyarilariCiz() {
    QLayout *l = uyarilar_->layout();
    dpxDuzeniSonraBosalt(l);
    const QList<DjGonderiUyarisi> u = durum_.uyarilar(kilitNedeni());
    uyarilar_->setVisible(!u.isEmpty());
    for (const DjGonderiUyarisi &x : u) {
        auto *f = new QFrame;
        f->setObjectName(QStringLiteral("uyari"));
        const QColor c = QColor::fromRgba(x.renk);
        f->setStyleSheet(QStringLiteral("#uyari{background:%1;border:1px solid %2;border-radius:10px;}")
                             .arg(renkli(c, 0.07), renkli(c, 0.22)));
        auto *s = dpxYatayDuzen(f, -1, {12, 9, 12, 9});
        s->addWidget(new IkonEtiketi(x.ikon, 13, c), 0, Qt::AlignTop);
        auto *t = yazi(x.metin, QStringLiteral("color:%1;").arg(c.darker(130).name()));
        t->setObjectName(QStringLiteral("uyariMetni"));
        s->addWidget(t, 1);
        l->addWidget(f);
    }
}

// Fills the accounts card from top to bottom: count in the header, customer selector, then either
// the loading state or the chips, and a hint when no shown account is connected. An edited post
// has neither selector nor hint, and its chip cannot be clicked.
void DijitalGonderiHazirlaEkrani::hesaplariCiz() {
    auto *l = static_cast<QVBoxLayout *>(hesapGovdesi_->layout());
    dpxDuzeniSonraBosalt(l);
    const bool kilit = kilitli();
    // With three accounts chosen the subtitle reads "3 seçili"; with none it is empty, and an
    // edited post has its fixed text.
    const QString alt =
        durum_.duzenleme()
            ? QStringLiteral("düzenlemede tek hesap")
            : (durum_.secili.isEmpty() ? QString() : QStringLiteral("%1 seçili").arg(durum_.secili.size()));
    if (hesapBasligi_ && hesapBasligi_->altBaslik() != alt) {
        // The header shows its subtitle as made: a new count, a new header in its place.
        auto *yeni = new DpxKartBasligi(Ikon{0xf0c0}, QColor::fromRgba(Tema::Palet::mavi600),
                                        QStringLiteral("1 · Hesaplar"), alt);
        QLayout *ust = hesapBasligi_->parentWidget() ? hesapBasligi_->parentWidget()->layout() : nullptr;
        // replaceWidget hands the old layout item to the caller, so it is deleted here. The old
        // header is hidden at once because deleteLater waits for the event loop, and until then
        // both would be seen. If the old header is not found in the layout, the new one is thrown
        // away and the next draw tries again.
        if (QLayoutItem *eski = ust ? ust->replaceWidget(hesapBasligi_, yeni) : nullptr) {
            delete eski;
            hesapBasligi_->hide();
            hesapBasligi_->deleteLater();
            hesapBasligi_ = yeni;
        } else {
            delete yeni;
        }
    }
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    if (!durum_.duzenleme()) {
        QList<DpxSecenek<qint64>> ogeler{{0, QStringLiteral("Tüm müşterilerin hesapları")}};
        // Tracks whether the selector has an entry for the current customer; 0, the entry for all
        // customers, is there from the start. If customer 42 is set while the list is still
        // loading, the entries are 0 and an added 42 with a general name, so the current value has
        // something to point at.
        bool var = durum_.cariId <= 0;
        if (markalar_.gecerli() && markalar_.durum().deger)
            for (const DjCariSecenek &c : *markalar_.durum().deger) {
                ogeler << DpxSecenek<qint64>{c.id,
                                             c.ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(c.id) : c.ad};
                var = var || c.id == durum_.cariId;
            }
        if (!var)
            ogeler << DpxSecenek<qint64>{durum_.cariId, QStringLiteral("Seçili müşteri")};
        auto *secici = new DpxSecici<qint64>(durum_.cariId, ogeler, [ben](const qint64 &id) {
            if (ben)
                ben->cariSec(id);
        });
        secici->setObjectName(QStringLiteral("musteriSecici"));
        secici->setEnabled(!kilit);
        l->addWidget(secici);
    }
    const auto &hd = hesaplar_.durum();
    // Tests for a missing value, not for an error: a list that was loaded before stays on screen
    // even if a later refresh fails. An edited post goes on in either case, since durum_ supplies
    // its chip.
    if (!durum_.duzenleme() && !hd.deger) {
        if (hd.hata && !hd.yukleniyor) {
            auto *s = new QHBoxLayout;
            s->addWidget(yazi(djHataMetni(hd.hata), djStil(QStringLiteral("color:{kirmizi600};"))), 1);
            s->addWidget(
                new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .eylem = [ben] {
                                  // Reads cariId at the click, so the list that is refreshed
                                  // belongs to the customer chosen at that time.
                                  if (ben)
                                      djGonderiHesaplariProvider(ben->oturum_).yenile(ben->durum_.cariId);
                              }}));
            l->addLayout(s);
        } else {
            l->addWidget(new DpxDonenSimge(16, Tema::Palet::mavi600), 0, Qt::AlignLeft);
        }
        return;
    }
    const QList<DjHesap> gos = gosterilenHesaplar();
    auto *cipler = new QWidget;
    cipler->setObjectName(QStringLiteral("hesapCipleri"));
    auto *sd = new SarmaliDuzen(8, 8, false, cipler);
    for (const DjHesap &h : gos) {
        // The three conditions for a click. hesapSec tests them again, because the chip may be
        // older than the present state.
        const bool secilebilir = !durum_.duzenleme() && !kilit && DjGonderiDurumu::bagli(h);
        // The id is captured and not h, since h refers into gos, which ends with this method.
        const qint64 id = h.id;
        sd->addWidget(new HesapCipi(h, durum_.secili.contains(h.id), durum_.duzenleme(),
                                    secilebilir ? std::function<void()>([ben, id] {
                                        if (ben)
                                            ben->hesapSec(id);
                                    })
                                                : std::function<void()>()));
    }
    l->addWidget(cipler);
    if (!durum_.duzenleme()) {
        // The hint is about connected accounts, not about an empty list: with two accounts that
        // both lost their connection it still appears, with the text on renewing them.
        bool bagliVar = false;
        for (const DjHesap &h : gos)
            bagliVar = bagliVar || DjGonderiDurumu::bagli(h);
        if (!bagliVar) {
            auto *s = new QHBoxLayout;
            auto *n =
                yazi(gos.isEmpty()
                         ? QStringLiteral("Bağlı sosyal hesap yok. Paylaşım için önce bir hesap bağlayın.")
                         : QStringLiteral("Bağlı hesap yok; bağlantıları yenilemek gerekiyor."),
                     djStil(QStringLiteral("color:{gri500};")));
            n->setObjectName(QStringLiteral("bagliHesapYok"));
            s->addWidget(n, 1);
            s->addWidget(new DpxBaglanti(QStringLiteral("Sosyal Hesaplar →"), [ben] {
                if (!ben)
                    return;
                QString r = QStringLiteral("/dijital-operasyonlar/sosyal-hesaplar");
                // The accounts screen opens filtered when one customer is chosen; 0 stands for all
                // customers, and the filter is then left out.
                if (ben->durum_.cariId >= 1)
                    r += QStringLiteral("?cari_id=%1").arg(ben->durum_.cariId);
                ekranaGit(ben->oturum_, r);
            }));
            l->addLayout(s);
        }
    }
}

// Redraws the type choice, the drop area, the AI buttons and the media tiles. The pointers to
// widgets that are made anew here are cleared first, because the old ones go when their layout is
// emptied.
void DijitalGonderiHazirlaEkrani::medyayiCiz() {
    // The type choice sits with the media: both follow the lock.
    QLayout *tl = turKutusu_->layout();
    dpxDuzeniSonraBosalt(tl);
    const bool kilit = kilitli();
    QList<DpxSecenek<QString>> turler;
    for (const auto &[k, e] : DjGonderiDurumu::turler())
        turler << DpxSecenek<QString>{k, e};
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    auto *ts = new DpxMiniSecim<QString>(durum_.tur, turler, [ben](const QString &t) {
        if (ben)
            ben->turSec(t);
    });
    ts->setObjectName(QStringLiteral("turSecimi"));
    if (kilit) {
        ts->setEnabled(false);
        soluk(ts, 0.6);
    }
    tl->addWidget(ts);
    tl->addWidget(yazi(DjGonderiDurumu::turIpucu(durum_.tur),
                       djStil(QStringLiteral("color:{gri500};font-size:11.5px;"))));

    QLayout *l = medyaAlani_->layout();
    dpxDuzeniSonraBosalt(l);
    // eventFilter compares against this pointer, so once it is cleared, late events of the old
    // label are no longer taken for clicks or drops.
    birakmaAlani_ = nullptr;
    const bool olusturabilir = djYetkiVar(yetki_.durum(), QStringLiteral("create"));
    // A user who may edit but not create gets a hint in place of the drop area. The existing tiles
    // keep their remove button, which depends on the lock alone. A locked post gets neither hint
    // nor drop area.
    if (!kilit && !olusturabilir) {
        l->addWidget(yazi(QStringLiteral("Yeni medya eklemek için oluşturma yetkisi gerekir."),
                          djStil(QStringLiteral("color:{gri500};"))));
    } else if (!kilit) {
        // Text and style follow suruklemede_, so a redraw in the middle of a drag, for instance
        // when an upload finishes, does not lose the highlight.
        auto *b = new QLabel(
            suruklemede_ ? QStringLiteral("Bırakın")
                         : QStringLiteral("⤒  Tıkla veya sürükle bırak — JPG, PNG, WEBP, MP4, MOV (en "
                                          "fazla 10)"));
        b->setObjectName(QStringLiteral("birakmaAlani"));
        b->setAlignment(Qt::AlignCenter);
        b->setMinimumHeight(64);
        b->setWordWrap(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setAcceptDrops(true);
        b->setStyleSheet(
            suruklemede_
                ? djStil(QStringLiteral("#birakmaAlani{border:1.5px dashed {mavi600};background:{mavi50};"
                                        "border-radius:10px;color:{mavi700};}"))
                : djStil(QStringLiteral("#birakmaAlani{border:1.5px dashed {gri300};background:{gri50};"
                                        "border-radius:10px;color:{gri500};}")));
        b->installEventFilter(this);
        birakmaAlani_ = b;
        l->addWidget(b);
    }
    yenidenDugmesi_ = nullptr;
    // Stands before the return for an empty list because the AI button has to follow the lock and
    // the rights even when there are no media.
    aiDugmeleriniCiz();
    if (durum_.medyalar.isEmpty())
        return;
    // Offered while durum_ still has both the request and the picture it led to. Once that picture
    // is gone there is nothing to replace, and the button disappears.
    if (durum_.aiIstegi && durum_.aiGorselIndeksi() >= 0 && !kilit) {
        const bool olur =
            djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("create")) && !durum_.yenidenUretiliyor;
        yenidenDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Görseli yeniden üret"),
                                        .simge = Ikon{0xf2f1},
                                        .eylem = olur ? std::function<void()>([ben] {
                                            if (ben)
                                                ben->yenidenUret();
                                        })
                                                      : std::function<void()>()});
        yenidenDugmesi_->setObjectName(QStringLiteral("yenidenUretDugmesi"));
        yenidenDugmesi_->setEnabled(olur);
        yenidenDugmesi_->setMesgul(durum_.yenidenUretiliyor);
        l->addWidget(yenidenDugmesi_);
    }
    auto *kareler = new QWidget;
    kareler->setObjectName(QStringLiteral("medyaKareleri"));
    auto *sd = new SarmaliDuzen(8, 8, false, kareler);
    for (qsizetype i = 0; i < durum_.medyalar.size(); ++i) {
        const DjGonderiMedyasi &m = durum_.medyalar[i];
        // The AI picture is recognised by its URL, not by its place in the list, so the mark stays
        // on the right tile when media before it are removed.
        const bool ai = m.medya && !durum_.aiMedyaUrl.isEmpty() && m.medya->url == durum_.aiMedyaUrl;
        // The tiles take their pictures from the preview, which holds them by URL. A video is not
        // asked for and gets its own symbol.
        const QImage resim =
            m.medya && m.medya->type != u"video" ? onizleme_->gorsel(m.medya->url) : QImage();
        auto *k = new MedyaKaresi(m, i == 0, ai, resim);
        // The buttons carry the medium's key, not its index: removing tile 0 moves the others up,
        // and an index captured before that would then hit the neighbour.
        const quint64 a = m.anahtar;
        // An uploading medium matches none of these states and has no remove button until its
        // outcome is known.
        if (!kilit && (m.hazir() || m.basarisiz() || m.belirsiz)) {
            auto *x = new QPushButton(QStringLiteral("✕"), k);
            x->setObjectName(QStringLiteral("medyaSil"));
            x->setFixedSize(18, 18);
            x->move(56, 2);
            x->setCursor(Qt::PointingHandCursor);
            x->setStyleSheet(
                djStil(QStringLiteral("QPushButton{background:{beyaz};color:{kirmizi600};border-radius:9px;"
                                      "border:1px solid {kirmizi300};font-size:10px;font-weight:700;}")));
            connect(x, &QPushButton::clicked, this, [ben, a] {
                if (ben)
                    ben->medyaSil(a);
            });
        }
        // Only an open outcome can be repeated under the same id; yuklemeyiTekrarla refuses a
        // medium in any other state.
        if (!kilit && m.belirsiz) {
            auto *t = new QPushButton(QStringLiteral("↻"), k);
            t->setObjectName(QStringLiteral("yuklemeyiTekrarla"));
            t->setToolTip(
                QStringLiteral("Yüklemenin sonucu belirsiz; aynı işlem numarasıyla yeniden gönder"));
            t->setFixedSize(22, 18);
            t->move(4, 56);
            t->setStyleSheet(
                djStil(QStringLiteral("QPushButton{background:{amber50};color:{amber700};border-radius:6px;"
                                      "border:1px solid {amber200};font-weight:700;}")));
            connect(t, &QPushButton::clicked, this, [ben, a] {
                if (ben)
                    ben->yuklemeyiTekrarla(a);
            });
        }
        sd->addWidget(k);
    }
    l->addWidget(kareler);
}

// Turns the drop label into a button and a drop target. Work that redraws is put off with a zero
// timer, because ciz replaces the very label whose event is being handled here.
bool DijitalGonderiHazirlaEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne != birakmaAlani_ || !birakmaAlani_)
        return QWidget::eventFilter(nesne, olay);
    switch (olay->type()) {
    case QEvent::MouseButtonRelease:
        QTimer::singleShot(0, this, [ben = QPointer<DijitalGonderiHazirlaEkrani>(this)] {
            if (ben)
                ben->sec();
        });
        return true;
    case QEvent::DragEnter: {
        auto *e = static_cast<QDragEnterEvent *>(olay);
        if (e->mimeData()->hasUrls()) {
            e->acceptProposedAction();
            suruklemede_ = true;
            // The label is changed in place and not through ciz: a rebuild would swap the widget
            // under the pointer and break off the drag.
            auto *b = static_cast<QLabel *>(birakmaAlani_);
            b->setText(QStringLiteral("Bırakın"));
            b->setStyleSheet(
                djStil(QStringLiteral("#birakmaAlani{border:1.5px dashed {mavi600};background:{mavi50};"
                                      "border-radius:10px;color:{mavi700};}")));
        }
        return true;
    }
    case QEvent::DragLeave:
        suruklemede_ = false;
        QTimer::singleShot(0, this, &DijitalGonderiHazirlaEkrani::ciz);
        return true;
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(olay);
        QStringList dosyalar;
        // Links to the web are passed over. If nothing local is left, ekle gets an empty list and
        // adds nothing.
        for (const QUrl &u : e->mimeData()->urls())
            if (u.isLocalFile())
                dosyalar << u.toLocalFile();
        e->acceptProposedAction();
        suruklemede_ = false;
        // The paths are copied into the timer's function, because the drop event and its data no
        // longer exist when it runs.
        QTimer::singleShot(0, this, [ben = QPointer<DijitalGonderiHazirlaEkrani>(this), dosyalar] {
            if (ben) {
                ben->ekle(dosyalar);
                // Needed although ekle draws too: on a locked post ekle returns before drawing,
                // and the highlight would stay.
                ben->ciz();
            }
        });
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(nesne, olay);
}

// Fills the publishing card: now or scheduled, the time, customer approval and the send button.
// gonder_ is cleared first and stays null when a lock reason leaves the button out.
void DijitalGonderiHazirlaEkrani::yayinKartiniCiz() {
    auto *l = static_cast<QVBoxLayout *>(yayinKarti_->layout());
    dpxDuzeniSonraBosalt(l);
    gonder_ = nullptr;
    const QString neden = kilitNedeni();
    const bool kilit = durum_.kilitli(neden);
    const bool olusturabilir = djYetkiVar(yetki_.durum(), QStringLiteral("create"));
    const bool hemen = durum_.hemenSunulur(olusturabilir);
    // The one place where drawing changes the form state. When sending at once is not offered,
    // "Zamanla" is the only choice left, and durum_ has to say the same, or the body would be
    // built for a mode that the user cannot see.
    if (!hemen && !durum_.zamanla)
        durum_.zamanla = true;
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    QList<DpxSecenek<bool>> modlar;
    if (hemen)
        modlar << DpxSecenek<bool>{false, QStringLiteral("Hemen")};
    modlar << DpxSecenek<bool>{true, QStringLiteral("Zamanla")};
    auto *mod = new DpxMiniSecim<bool>(durum_.zamanla, modlar, [ben](const bool &z) {
        if (ben)
            ben->modSec(z);
    });
    mod->setObjectName(QStringLiteral("modSecimi"));
    mod->setEnabled(!kilit);
    l->addWidget(mod, 0, Qt::AlignLeft);
    if (durum_.zamanla) {
        auto *z = new DpxDugme({.etiket = durum_.planlanan
                                              ? tarihSaat(DjGonderiDurumu::zamanMetni(*durum_.planlanan))
                                              : QStringLiteral("Tarih ve saat seç"),
                                .simge = Ikon{0xf073},
                                .eylem = kilit ? std::function<void()>() : [ben] {
                                    if (ben)
                                        ben->zamanSec();
                                }});
        z->setObjectName(QStringLiteral("zamanDugmesi"));
        l->addWidget(z, 0, Qt::AlignLeft);
    }
    // A post bound to approval shows the box locked, with the reason in its text. Otherwise the
    // user's tick goes to durum_, and the redraw brings the button's label and icon into line.
    const bool bagli = durum_.onayaBagli();
    auto *onay = new DpxOnayKutusu(
        durum_.onayGosterilir(), QStringLiteral("Müşteri onayına gönder"),
        bagli ? QStringLiteral("Bu gönderi müşteri onaylı; düzenlemede onay yeniden istenir.")
              : QStringLiteral("Müşteri onay bağlantısından onaylayana kadar yayınlanmaz."));
    onay->setObjectName(QStringLiteral("onayKutusu"));
    if (kilit || bagli) {
        onay->setEnabled(false);
        soluk(onay, 0.7);
    } else {
        onay->setDegisti([ben](bool v) {
            if (!ben)
                return;
            ben->durum_.onayElleAyarla(v);
            ben->ciz();
        });
    }
    l->addWidget(onay);
    // With a lock reason the button is left out. Without one it stays but has no action while
    // gonderilebilir is false, for example while an open outcome is being queried.
    if (!neden.isEmpty())
        return;
    gonder_ = new DpxDugme({.etiket = durum_.gonderEtiketi(),
                            .simge = durum_.gonderSimgesi(),
                            .birincil = true,
                            .eylem = gonderilebilir() ? std::function<void()>([ben] {
                                if (ben)
                                    ben->gonder();
                            })
                                                      : std::function<void()>()});
    gonder_->setObjectName(QStringLiteral("gonderDugmesi"));
    gonder_->setMesgul(durum_.gonderiliyor);
    l->addWidget(gonder_, 0, Qt::AlignRight);
}

// Builds the preview's input from scratch on each call, so no old value can linger in it. The
// first selected account lends its platform, name and picture, and without a selection those
// fields keep their defaults. It runs on every keystroke in the post's text.
void DijitalGonderiHazirlaEkrani::onizlemeyiCiz() {
    if (!onizleme_)
        return;
    const QList<DjHesap> sec = durum_.seciliHesaplar(gosterilenHesaplar());
    DjOnizlemeGirdisi g;
    if (!sec.isEmpty()) {
        g.platform = sec.first().platform;
        g.hesapAdi = sec.first().gorunenAd();
        g.avatarUrl = sec.first().avatarUrl;
    }
    g.tur = durum_.tur;
    g.medya = durum_.hazirMedya();
    g.metin = durum_.metin;
    g.aiGorselIndeksi = durum_.aiGorselIndeksi();
    const bool kilit = kilitli();
    g.saltOkunur = kilit;
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    if (!kilit)
        g.onKaldir = [ben](int i) {
            if (!ben)
                return;
            int n = 0;
            for (const DjGonderiMedyasi &m : ben->durum_.medyalar)
                if (m.hazir() && n++ == i) {
                    const quint64 a = m.anahtar;
                    QTimer::singleShot(0, ben, [ben, a] {
                        if (ben)
                            ben->medyaSil(a);
                    });
                    return;
                }
        };
    // The new AI picture comes with the AI window, which this screen does not open yet.
    onizleme_->guncelle(std::move(g));
}

// Looks the account up again by id and repeats the tests of hesaplariCiz, because list, lock or
// connection may have changed since the chip was drawn. An id that is no longer shown does
// nothing.
void DijitalGonderiHazirlaEkrani::hesapSec(qint64 id) {
    for (const DjHesap &h : gosterilenHesaplar())
        if (h.id == id && !durum_.duzenleme() && !kilitli() && DjGonderiDurumu::bagli(h)) {
            durum_.hesapSec(h);
            ciz();
            return;
        }
}

// A negative id becomes 0, all customers. Setting cariId comes before hesaplariIzle, which reads
// it to decide whether another list has to be watched.
void DijitalGonderiHazirlaEkrani::cariSec(qint64 cariId) {
    if (kilitli())
        return;
    durum_.cariId = std::max<qint64>(0, cariId);
    hesaplariIzle();
    ciz();
}

// Changes the type alone: media, text and advanced fields stay as they are, so going back to the
// former type loses nothing.
void DijitalGonderiHazirlaEkrani::turSec(const QString &tur) {
    if (kilitli() || !DjGonderiDurumu::turGecerli(tur))
        return;
    durum_.tur = tur;
    ciz();
}

// The chosen time is left in durum_, so switching to "Hemen" and back brings it up again.
void DijitalGonderiHazirlaEkrani::modSec(bool zamanla) {
    if (kilitli())
        return;
    durum_.zamanla = zamanla;
    ciz();
}

// A false result means that the text was taken but the gallery had no room for the picture; the
// message then says so and is marked as an error.
void DijitalGonderiHazirlaEkrani::aiUygula(const DjAiSonucu &s) {
    const bool sigdi = durum_.aiUygula(s);
    ciz();
    dpxBildirim(this, QStringLiteral("Zelpa AI içeriği gönderiye eklendi"),
                {.alt = sigdi ? QStringLiteral("Metni ve görseli yayından önce kontrol edin.")
                              : QStringLiteral("Galeri 10 medyayla sınırlı; görsel eklenemedi."),
                 .hata = !sigdi});
}

// Enables the button and sets its action together, so a disabled button has no handler left
// either. medyayiCiz calls it, which makes it part of each full draw of the form.
void DijitalGonderiHazirlaEkrani::aiDugmeleriniCiz() {
    if (!aiDugmesi_)
        return;
    // A generation is a create: only for a right the server gave, never on a locked post.
    const bool olur = !kilitli() && !aiAcik_ && djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("create"));
    aiDugmesi_->setEnabled(olur);
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    aiDugmesi_->setEylem(olur ? std::function<void()>([ben] {
        if (ben)
            ben->aiAc();
    })
                              : std::function<void()>());
}

// Opens the AI window with the best guess from the form. The brand is the chosen customer or, with
// all customers shown, that of the first selected account; if neither gives one, 0 is passed.
QCoro::Task<> DijitalGonderiHazirlaEkrani::aiAc() {
    if (aiAcik_ || kilitli() || !djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("create")))
        co_return;
    const QList<DjHesap> secili = durum_.seciliHesaplar(gosterilenHesaplar());
    qint64 marka = durum_.cariId;
    if (marka <= 0 && !secili.isEmpty())
        marka = secili.first().cariId;
    QString platform = QStringLiteral("all");
    if (!secili.isEmpty()) {
        platform = secili.first().platform.toLower();
        // One differing account turns the value to "all", and it stays there: for instagram,
        // facebook, instagram the second sets "all", and the third differs from "all" and sets it
        // again.
        for (const DjHesap &h : secili)
            if (h.platform.toLower() != platform)
                platform = QStringLiteral("all");
    }
    QString tur = durum_.tur;
    // Set and drawn before the wait, so the button is already off while the window is open and a
    // second one cannot be started.
    aiAcik_ = true;
    ciz();
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    const std::optional<DjAiSonucu> r = co_await dijitalAiPenceresi(this, oturum_, std::max<qint64>(0, marka),
                                                                    std::move(platform), std::move(tur));
    if (!ben)
        co_return;
    // Cleared before the result is applied, because both branches end in ciz, which would
    // otherwise draw the button as disabled.
    aiAcik_ = false;
    if (r)
        aiUygula(*r);
    else
        ciz();
}

// Replaces the AI picture with a new one for the next request in turn. The flag yenidenUretiliyor
// blocks a second run and shows the button as busy until the answer is there.
QCoro::Task<> DijitalGonderiHazirlaEkrani::yenidenUret() {
    if (!durum_.aiIstegi || durum_.yenidenUretiliyor || kilitli())
        co_return;
    // The next product photo, so the server does not make the same picture again.
    DjAiGorselIstegi istek = durum_.aiIstegi->sonraki();
    durum_.yenidenUretiliyor = true;
    ciz();
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    const std::optional<DjMedya> m = co_await dijitalAiGorselYenidenUret(this, oturum_, istek);
    if (!ben)
        co_return;
    durum_.yenidenUretiliyor = false;
    // The advanced request reaches durum_ together with a picture only. After a failure the old
    // request is still there, and the next try asks for the same photo again.
    if (m)
        durum_.yenidenUretildi(*m, istek);
    ciz();
}

void DijitalGonderiHazirlaEkrani::sec() {
    if (kilitli() || !dosyaSecici_)
        return;
    const QStringList l = dosyaSecici_(this);
    if (!l.isEmpty()) {
        ekle(l);
        ciz();
    }
}

// Adds files one by one. An unsupported file is reported and skipped, while a full gallery ends
// the loop: with 8 media and 4 good files two are added, the third brings the message and the
// fourth is not looked at.
void DijitalGonderiHazirlaEkrani::ekle(const QStringList &dosyalar) {
    if (kilitli())
        return;
    for (const QString &d : dosyalar) {
        quint64 a = 0;
        const DjMedyaEklemesi r = durum_.medyaEkle(d, &a);
        if (r == DjMedyaEklemesi::desteklenmeyen) {
            dpxBildirim(this, QFileInfo(d).fileName() + QStringLiteral(": desteklenmeyen dosya"),
                        {.alt = QStringLiteral("JPG, PNG, WEBP ya da MP4/MOV"), .hata = true});
            continue;
        }
        if (r == DjMedyaEklemesi::sinirDolu) {
            dpxBildirim(this, QStringLiteral("En fazla 10 medya"), {.hata = true});
            break;
        }
        // The operation id is fixed when the file is added, before it is first sent, so a later
        // repeat goes out under the same id and the server can recognise it.
        if (DjGonderiMedyasi *m = durum_.medyaBul(a))
            m->kimlik = modulIslemIdUret();
        kuyruk_ << a;
    }
    ciz();
    // Not awaited: the uploads run on their own while the user goes on with the form. If the loop
    // is already running, this call returns at once and the running loop picks up the new keys.
    yuklemeleriSur();
}

// Gives a medium its own flow, made on first use and kept in yuklemeler_ so that yuklemeyiTekrarla
// can find it again. The screen is its parent; medyaSil ends it earlier.
DijitalGonderiHazirlaEkrani::YuklemeAkisi *DijitalGonderiHazirlaEkrani::yuklemeAkisi(quint64 anahtar) {
    if (YuklemeAkisi *f = yuklemeler_.value(anahtar))
        return f;
    // An upload makes a file on the server: it goes once per id, and an open outcome waits for
    // the user. The form itself is not kept across a restart, so neither is its upload.
    auto *f = new YuklemeAkisi({}, {}, dijitalAkisAyari(), this);
    yuklemeler_.insert(anahtar, f);
    return f;
}

// Writes an upload's outcome into the medium, which decides what its tile shows and offers.
// Without a result the flow's stage tells the two cases apart: an open outcome keeps the way to a
// repeat, while a plain failure carries the server's message.
void DijitalGonderiHazirlaEkrani::yuklemeSonucu(quint64 anahtar, const std::optional<DjMedya> &sonuc) {
    DjGonderiMedyasi *m = durum_.medyaBul(anahtar);
    YuklemeAkisi *f = yuklemeler_.value(anahtar);
    if (!m || !f)
        return; // removed meanwhile: its outcome is dropped
    if (sonuc) {
        m->medya = *sonuc;
        m->hata.clear();
        m->belirsiz = false;
    } else if (f->asama() == YazmaAsamasi::belirsiz) {
        m->belirsiz = true;
        m->hata = QStringLiteral(
            "Yüklemenin sonucu belirsiz; dosya sunucuya ulaşmış olabilir. Aynı işlem numarasıyla "
            "yeniden gönderebilirsiniz.");
    } else {
        m->belirsiz = false;
        m->hata = f->hata() ? f->hata()->message() : QStringLiteral("Yüklenemedi.");
    }
}

// Sends the queue one file after the other. yukluyor_ lets a single loop run at a time, and a
// failed file does not stop the ones behind it, since its outcome is only noted on its own medium.
QCoro::Task<> DijitalGonderiHazirlaEkrani::yuklemeleriSur() {
    if (yukluyor_)
        co_return;
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    yukluyor_ = true;
    while (!kuyruk_.isEmpty()) {
        const quint64 a = kuyruk_.takeFirst();
        // Searched by key, because the medium may have been removed while it waited its turn; it
        // is then skipped.
        const DjGonderiMedyasi *m = durum_.medyaBul(a);
        if (!m)
            continue;
        YuklemeAkisi *f = yuklemeAkisi(a);
        // Path and id are copied, as m points into a list that can change during the wait. The
        // outcome is later assigned by key for the same reason.
        const QString yol = m->yol;
        const QString kimlik = m->kimlik;
        const Json govde{{"dosya", yol.toStdString()}};
        const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
        YuklemeAkisi::Gonderim g = istemci.gonderim<DjMedya>(
            [yol](const DijitalIstemci &c, QString k) { return c.medyaYukle(yol, std::move(k)); });
        std::optional<DjMedya> r;
        try {
            r = co_await f->yazKimlikle(govde, kimlik, std::move(g));
        } catch (...) {
            // The exception itself is not needed: yuklemeSonucu takes an empty result and reads
            // stage and message from the flow.
            r.reset();
        }
        if (!ben)
            co_return;
        yuklemeSonucu(a, r);
        ciz();
    }
    yukluyor_ = false;
}

// Sends an upload with an open outcome again after the user has agreed. It uses the flow kept from
// the first attempt, which holds the id, and runs outside the queue, so it does not wait for other
// files.
QCoro::Task<> DijitalGonderiHazirlaEkrani::yuklemeyiTekrarla(quint64 anahtar) {
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    YuklemeAkisi *f = yuklemeler_.value(anahtar);
    DjGonderiMedyasi *m = durum_.medyaBul(anahtar);
    if (!f || !m || !m->belirsiz)
        co_return;
    DpxOnayAyari ayar{.metin = m->dosyaAdi +
                               QStringLiteral(" sunucuya ulaşmış olabilir. Aynı işlem numarasıyla "
                                              "gönderilir; sunucu ilk yüklemeyi tanırsa ikinci dosya "
                                              "oluşmaz."),
                      .maddeler = {}};
    const QString baslik = QStringLiteral("Yükleme yeniden gönderilsin mi?");
    const QString dugme = QStringLiteral("Yeniden gönder");
    const bool evet = co_await dpxOnay(this, baslik, dugme, ayar);
    if (!ben || !evet)
        co_return;
    // Searched again, since the medium may have been removed or the list rearranged while the
    // question was open.
    m = durum_.medyaBul(anahtar);
    if (!m)
        co_return;
    // Clearing the mark takes the repeat button off the tile, and a second call stops at the test
    // above while this one is running.
    m->belirsiz = false;
    m->hata.clear();
    ciz();
    std::optional<DjMedya> r;
    try {
        r = co_await f->tekrarDene();
    } catch (...) {
        r.reset();
    }
    if (!ben)
        co_return;
    yuklemeSonucu(anahtar, r);
    ciz();
}

// Removes a medium from the three places that know it: the form, the queue and the table of flows.
// If a file were left in the queue, the loop would still pass over it, as medyaBul no longer finds
// it.
void DijitalGonderiHazirlaEkrani::medyaSil(quint64 anahtar) {
    if (kilitli())
        return;
    durum_.medyaSil(anahtar);
    kuyruk_.removeAll(anahtar);
    if (YuklemeAkisi *f = yuklemeler_.take(anahtar)) {
        // Closed first, then deleted later and not at once, because a coroutine may still be
        // waiting inside this flow.
        f->kapat();
        f->deleteLater();
    }
    ciz();
}

// Asks for the day, then for the time, both starting from the same suggestion. The day is limited
// to the span from today to sonGun. Cancelling either question leaves the former time untouched,
// since durum_ is told once, with both parts.
QCoro::Task<> DijitalGonderiHazirlaEkrani::zamanSec() {
    if (kilitli())
        co_return;
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    const QDateTime oneri = durum_.zamanOnerisi();
    const QDate bugun = durum_.simdi().date();
    const QDate son = durum_.sonGun();
    const QDate bas = oneri.date();
    const QString yardim = QStringLiteral("Yayın günü");
    const std::optional<QDate> gun = co_await dpxTarihSor(this, bas, bugun, son, yardim);
    if (!ben || !gun)
        co_return;
    const QTime saat = oneri.time();
    const std::optional<QTime> s = co_await dpxSaatSor(this, saat, 5);
    if (!ben || !s)
        co_return;
    durum_.zamanSecildi(QDateTime(*gun, *s));
    ciz();
}

// Reads the post to be edited and fills the form with it. It runs at the start, on the retry of
// the error card and after a saved edit. The old error is cleared before the first draw, so the
// loading card shows at once.
QCoro::Task<> DijitalGonderiHazirlaEkrani::detayYukle() {
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    durum_.yukleniyor = true;
    durum_.yuklemeHatasi.reset();
    ciz();
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    std::optional<DjGonderiDetay> g;
    std::optional<DjHata> hata;
    try {
        g = co_await istemci.detay(durum_.duzenleId);
    } catch (...) {
        hata = DjHata::den(std::current_exception());
    }
    if (!ben)
        co_return;
    durum_.yukleniyor = false;
    if (g) {
        durum_.yuklenen = *g;
        // Filling comes before hesaplariIzle, which watches the list of durum_.cariId and has to
        // see the customer of the post.
        durum_.doldur(*g);
        hesaplariIzle();
    } else {
        durum_.yuklemeHatasi = hata;
    }
    ciz();
}

void DijitalGonderiHazirlaEkrani::tazele(qint64 duzenlenen) {
    dijitalTakvimiTazele(oturum_, {duzenlenen});
}

// The path of the send button: test the rights again, validate, ask the user, then write. An
// edited post branches off to kaydet, which asks its own question.
QCoro::Task<> DijitalGonderiHazirlaEkrani::gonder() {
    if (!gonderilebilir() || durum_.gonderiliyor)
        co_return;
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    const QList<DjHesap> gos = gosterilenHesaplar();
    const QList<DjHesap> sec = durum_.seciliHesaplar(gos);
    if (const std::optional<DjGonderiHatasi> h = durum_.dogrula(sec)) {
        // The panel is opened before the message, so the field in question is in view when the
        // user closes it.
        if (h->paneliAc) {
            durum_.gelismisAcik = true;
            ciz();
        }
        // Named locals live in the coroutine's frame and last as long as the wait. The other
        // dialogs here get their texts the same way.
        const QString b = h->baslik, m = h->mesaj;
        co_await dpxHata(this, b, m);
        co_return;
    }
    if (durum_.duzenleme()) {
        const DjHesap hesap = sec.first();
        co_await kaydet(hesap);
        co_return;
    }
    const DjGonderiOnayi o = durum_.gonderOnayi(sec);
    DpxOnayAyari ayar{.metin = o.metin, .maddeler = o.maddeler, .tehlike = o.tehlike};
    const QString baslik = o.baslik, dugme = o.dugme;
    const bool evet = co_await dpxOnay(this, baslik, dugme, ayar);
    if (!ben || !evet)
        co_return;
    // The body is built after the consent but from the accounts read before the question, so the
    // post goes to the accounts that the user agreed to.
    Json govde = durum_.yayinGovdesi(sec);
    co_await yazVeIsle(std::move(govde), false);
}

// The common end of a publish, an edit, a repeat and a status query. A filled r is the server's
// answer, which may itself report a failure; an empty one means that no answer can be used, and
// the flow is asked whether the outcome is open or the write was refused.
QCoro::Task<> DijitalGonderiHazirlaEkrani::sonucuIsle(std::optional<DjYayinSonucu> r, bool duzenleme) {
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    const qint64 id = durum_.duzenleId;
    if (r) {
        // The calendar data is refreshed before the dialog, so the calendar is already up to date
        // if the user goes there from it.
        tazele(duzenleme ? id : 0);
        ciz();
        const bool takvim = co_await djYayinSonucuGoster(this, *r, duzenleme);
        if (!ben)
            co_return;
        // The user has seen what the server holds: the composer starts over from it (the edited
        // post read again, or an empty form for the next post).
        yazma_->akis().sifirla();
        if (duzenleme) {
            if (takvim) {
                ekranaGit(oturum_, QStringLiteral("/dijital-operasyonlar/takvim"));
                co_return;
            }
            co_await detayYukle();
            co_return;
        }
        // The form is emptied after a successful publish only. When the answer reports a failure,
        // text and media stay for another attempt, which the reset flow treats as a new write.
        if (r->basarili)
            durum_.formuTemizle(gosterilenHesaplar());
        ciz();
        co_return;
    }
    const YazmaAkisi<DjYayinSonucu, DjHata> &f = yazma_->akis();
    const bool belirsiz = f.asama() == YazmaAsamasi::belirsiz;
    const QString mesaj = f.hata() ? f.hata()->message() : DjHata::kBelirsiz;
    // An open outcome may have reached the server, and a refused edit hints that the post is no
    // longer what the form shows, so both refresh the calendar. A clearly failed publish changed
    // nothing there.
    if (belirsiz || duzenleme)
        tazele(duzenleme ? id : 0);
    // Conflict: the post moved on while it was being edited. The text put in kilitMetni closes the
    // form from the next draw on, so it has to be set before ciz.
    if (duzenleme && f.hata() && f.hata()->kod() == 409 && !belirsiz) {
        durum_.kilitMetni =
            QStringLiteral("Gönderi bu arada yayınlandı ya da işleniyor; düzenleme kapatıldı.");
        ciz();
        const QString b = QStringLiteral("Gönderi bu arada yayınlandı ya da işleniyor");
        co_await dpxHata(this, b, mesaj);
        co_return;
    }
    ciz();
    const QString b = duzenleme ? QStringLiteral("Kaydedilemedi") : QStringLiteral("Gönderilemedi");
    // The advice to look at the calendar is added for an open outcome alone, because then a second
    // send could meet a post that is already stored.
    const QString ek = !belirsiz ? QString()
                       : duzenleme
                           ? QStringLiteral(" Yeniden kaydetmeden önce takvimi kontrol edin.")
                           : QStringLiteral(" Aynı gönderiyi yeniden göndermeden önce takvimi kontrol edin.");
    const QString m = mesaj + ek;
    co_await dpxHata(this, b, m);
}

// Takes the account by value, since a coroutine's reference parameter could outlive what it refers
// to. Does nothing before the post has been loaded, as there is nothing to compare or overwrite
// yet.
QCoro::Task<> DijitalGonderiHazirlaEkrani::kaydet(DjHesap hesap) {
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    if (!durum_.yuklenen)
        co_return;
    const DjGonderiOnayi o = durum_.kaydetOnayi(hesap);
    DpxOnayAyari ayar{.metin = o.metin, .maddeler = o.maddeler, .tehlike = o.tehlike};
    const QString baslik = o.baslik, dugme = o.dugme;
    const bool evet = co_await dpxOnay(this, baslik, dugme, ayar);
    if (!ben || !evet)
        co_return;
    Json govde = durum_.duzenleGovdesi();
    co_await yazVeIsle(std::move(govde), true);
}

// A publish or an edit on the composer's write flow, then its outcome shown. A write the flow
// refuses to start (another one still open) says why and changes nothing.
QCoro::Task<> DijitalGonderiHazirlaEkrani::yazVeIsle(Json govde, bool duzenleme) {
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    // Set before the draw and the wait: it makes the button busy, and gonder refuses a second
    // start while it is true.
    durum_.gonderiliyor = true;
    ciz();
    std::optional<DjYayinSonucu> r;
    std::optional<QString> durumHatasi;
    try {
        r = co_await yazma_->gonder(std::move(govde));
    } catch (const std::logic_error &e) {
        // Waiting is not allowed inside a catch block, so the reason is only noted here and shown
        // further down.
        durumHatasi = QString::fromUtf8(e.what());
    } catch (...) {
        durumHatasi = ModulHatasi::kBeklenmeyen;
    }
    if (!ben)
        co_return;
    durum_.gonderiliyor = false;
    if (durumHatasi) {
        if (yazma_->akis().kayitBulundu()) {
            // The open write was found stored: that is the post, never published again; the
            // change waits for the post as the server holds it.
            dpxBildirim(window(), QStringLiteral("Önceki gönderi sunucuda bulundu"),
                        {.alt = QStringLiteral("Değişikliğiniz gönderilmedi.")});
            co_await sonucuIsle(yazma_->akis().sonuc(), duzenleme);
            co_return;
        }
        ciz();
        // The flow passes its reason as text, so the title is chosen by comparing with that
        // constant; another reason counts as an open outcome.
        const QString t = *durumHatasi == YazmaAkisiTemeli::kOncekiBulunamadi
                              ? QStringLiteral("Önceki gönderi bulunamadı")
                              : QStringLiteral("Sonuç belirsiz");
        co_await dpxHata(this, t, *durumHatasi);
        co_return;
    }
    co_await sonucuIsle(r, duzenleme);
}

// Asks the server what became of the open send. If the post is found with its result, it goes
// through sonucuIsle as if the answer had come in time. Otherwise the message tells two cases
// apart: the calendar was read and the post is not in it, or it could not be read.
QCoro::Task<> DijitalGonderiHazirlaEkrani::durumuSor() {
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    const YazmaSorgusu s = co_await yazma_->akis().durumuSor();
    if (!ben)
        co_return;
    tazele(durum_.duzenleId);
    ciz();
    if (s == YazmaSorgusu::tamamlandi) {
        const std::optional<DjYayinSonucu> r = yazma_->akis().sonuc();
        if (r) {
            co_await sonucuIsle(r, durum_.duzenleme());
            co_return;
        }
    }
    const QString b = QStringLiteral("Sonuç hâlâ belirsiz");
    const QString m =
        s == YazmaSorgusu::yok
            ? QStringLiteral("Gönderi takvimde bulunamadı. Yayınlanmadıysa \"Tekrar dene\" aynı işlem "
                             "numarasıyla gönderir.")
            : QStringLiteral("Takvim okunamadı; biraz sonra yeniden sorgulayın.");
    // Told that it is not there, the user may send a changed post under a new id.
    if (s == YazmaSorgusu::yok)
        yazma_->akis().yoklukGosterildi();
    co_await dpxHata(this, b, m);
}

// Takes the user's word that the post was stored. The flow is reset before the draw, so the band
// goes away. A new post's form is then emptied, so that the same content is not sent again by
// mistake, and an edited post is read again from the server.
QCoro::Task<> DijitalGonderiHazirlaEkrani::kaydedildiSay() {
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    co_await yazma_->akis().kaydedildiSay();
    if (!ben)
        co_return;
    yazma_->akis().sifirla();
    tazele(durum_.duzenleId);
    if (!durum_.duzenleme())
        durum_.formuTemizle(gosterilenHesaplar());
    ciz();
    if (durum_.duzenleme())
        co_await detayYukle();
}

QCoro::Task<> DijitalGonderiHazirlaEkrani::tekrarDene() {
    QPointer<DijitalGonderiHazirlaEkrani> ben(this);
    durum_.gonderiliyor = true;
    ciz();
    std::optional<DjYayinSonucu> r;
    try {
        // No body is passed: the flow repeats the write it holds under the same id, so changes
        // made in the form since then are not part of it. An exception leaves r empty, and
        // sonucuIsle then reads the reason from the flow.
        r = co_await yazma_->akis().tekrarDene();
    } catch (...) {
        r.reset();
    }
    if (!ben)
        co_return;
    durum_.gonderiliyor = false;
    co_await sonucuIsle(r, durum_.duzenleme());
}

} // namespace tarvix
