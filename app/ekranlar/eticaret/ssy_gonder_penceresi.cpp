/*
 * Shows the form that sends one warehouse product to one marketplace, and carries that send
 * through to an answer. A preparation read fills the field texts, which are the form's real state,
 * and ends in a form, a request for a category or a load error; the widgets can then be thrown
 * away and built again from those texts. Sending checks the fields, asks for confirmation and
 * hands the body with its request id to the write flow, whose outcome closes the dialog or is
 * written under the form. While an outcome is unknown the form is frozen and the same id is kept,
 * so that a retry is the same request. The redraw after a state change derives visibility,
 * enabling and the button's label from that shared state.
 */
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/ssy_gonder_penceresi.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

using namespace Tema::Palet;

namespace {

using SgKaydi = FormKaydi<Json, EtHata>;

// Reads the bytes as UTF-8, which the Turkish letters in the literals need. Plain ASCII keys are
// read with fromLatin1 elsewhere.
QString s(const char *m) {
    return QString::fromUtf8(m);
}

// Gives the colour as #rrggbb, so an alpha part is dropped. kutuBoya formats its translucent
// border itself for that reason.
QString rgb(QRgb r) {
    return QColor::fromRgba(r).name();
}

// A channel field that holds a number, and its rule: a desi or a weight with two decimals, the
// months and days whole; the point before one or two digits the decimal point, as the module
// reads its amounts.
std::optional<DpxSayiKurali> kanalSayiKurali(const QString &anahtar) {
    // An empty result tells the callers that the field is free text: kanalAlanlari then adds no
    // number row, and govde sends the text as typed.
    DpxSayiKurali k;
    if (anahtar == u"desi" || anahtar == u"kg")
        k = DpxSayiKurali::miktar(2, anahtar == u"kg" ? QStringLiteral("kg") : QStringLiteral("desi"));
    else if (anahtar == u"garanti")
        k = DpxSayiKurali::miktar(0, QStringLiteral("ay"));
    else if (anahtar == u"termin" || anahtar == u"hazirlik")
        k = DpxSayiKurali::miktar(0, QStringLiteral("gün"));
    else
        return std::nullopt;
    // Set after the branches because each of them replaces k as a whole; set earlier, it would be
    // lost.
    k.nokta = DpxNokta::ondalik;
    return k;
}

// The number fields a channel's form shows, with their captions, in the form's order.
QList<std::pair<QString, QString>> kanalSayiAlanlari(const QString &platform) {
    // Must agree with the fields kanalAlanlari builds: a number field missing here would be sent
    // without gonder checking it. The keys must also be known to kanalSayiKurali, since gonder
    // dereferences that rule without testing it.
    const std::pair<QString, QString> desi{QStringLiteral("desi"), QStringLiteral("Desi")};
    const std::pair<QString, QString> garanti{QStringLiteral("garanti"), QStringLiteral("Garanti (ay)")};
    if (platform == u"n11")
        return {{QStringLiteral("hazirlik"), QStringLiteral("Hazırlık süresi (gün)")}};
    if (platform == u"hb")
        return {garanti, {QStringLiteral("kg"), QStringLiteral("Desi / kg")}};
    if (platform == u"pttavm")
        return {garanti, desi};
    if (platform == u"trendruum")
        return {desi, {QStringLiteral("termin"), QStringLiteral("Termin (gün)")}};
    if (platform == u"ty" || platform == u"pazarama")
        return {desi};
    // Another platform has no number fields to check, so the loop in gonder does nothing.
    return {};
}

// A warning box: semi-bold text in the tone's text colour on its background, a border of the text
// colour at a quarter, rounded corners.
void kutuBoya(QLabel *l, QRgb arka, QRgb yazi) {
    // A quarter of full alpha is written in front of the colour, as in #40rrggbb, which is why the
    // border uses HexArgb and not rgb(). The style sheet is replaced whole, so ciz can repaint the
    // same box from red to amber and back.
    QColor kenar = QColor::fromRgba(yazi);
    kenar.setAlphaF(0.25);
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3;"
                                    " border-radius: 10px; padding: 8px 10px; font-weight: 600; }")
                         .arg(rgb(arka), rgb(yazi), kenar.name(QColor::HexArgb)));
}

QLabel *kutu(const QString &metin, QRgb arka, QRgb yazi, QWidget *ust = nullptr) {
    auto *l = new QLabel(metin, ust);
    l->setWordWrap(true);
    // Plain text, so a message that contains < or & is shown as written and not read as markup.
    l->setTextFormat(Qt::PlainText);
    kutuBoya(l, arka, yazi);
    return l;
}

QLabel *griSatir(const QString &metin, QWidget *ust = nullptr) {
    QLabel *l = ssEtiket(metin, 12, QFont::Normal, gri500, ust);
    l->setWordWrap(true);
    return l;
}

// A coroutine function with its arguments by value: they live in the coroutine's frame while the
// question is open, and the guarded pointer turns null if the window goes meanwhile.
QCoro::Task<bool> kitOnayi(QPointer<QWidget> b, SsyDiyaloglar::Onay o) {
    DpxOnayAyari ayar{.metin = o.metin, .maddeler = o.maddeler, .tehlike = o.tehlike};
    co_return co_await dpxOnay(b, o.baslik, o.dugme, std::move(ayar));
}

// The pending record keeps the form as pairs, in the server's order.
Json formJson(const QList<std::pair<QString, QString>> &form) {
    // Pairs in an array and not an object, for example [["desi","1.5"],["kg","1"]]: an array keeps
    // the order and also a key that occurs twice. jsonForm reads this shape back.
    Json l = Json::array();
    for (const auto &[k, v] : form)
        l.push_back(Json::array({k.toStdString(), v.toStdString()}));
    return Json{{"form", l}};
}

// The inverse of formJson. An element that is not a pair is skipped, and a body whose "form" is
// not an array gives an empty list.
QList<std::pair<QString, QString>> jsonForm(const Json &govde) {
    QList<std::pair<QString, QString>> f;
    const Json &l = azAlan(govde, "form");
    if (l.is_array())
        for (const Json &e : l)
            if (e.is_array() && e.size() == 2)
                f.append({crMetin(e[0]), crMetin(e[1])});
    return f;
}

// The flow carries its answer as Json while the window works with SgSonuc, so jsonSonuc must read
// the same keys that are written here. A new field has to be added in both, and also to the map
// that cerceveAyarla writes and ac reads, or it is lost on the way to the caller.
Json sonucJson(const SgSonuc &s) {
    return Json{{"basarili", s.basarili},      {"mesaj", s.mesaj.toStdString()},
                {"tekrar", s.tekrar},          {"esleme_var", s.eslemeVar},
                {"esleme_yeni", s.eslemeYeni}, {"ayrinti", s.ayrinti.toStdString()}};
}

SgSonuc jsonSonuc(const Json &j) {
    SgSonuc s;
    s.basarili = crB(azAlan(j, "basarili"));
    s.mesaj = crMetin(azAlan(j, "mesaj"));
    s.tekrar = crB(azAlan(j, "tekrar"));
    s.eslemeVar = crB(azAlan(j, "esleme_var"));
    s.eslemeYeni = crB(azAlan(j, "esleme_yeni"));
    s.ayrinti = crMetin(azAlan(j, "ayrinti"));
    return s;
}

// A plain coroutine function, never a lambda. An answer the send rule counts as open (no
// envelope) is handed to the flow marked open, so the flow keeps the id and the body too.
QCoro::Task<Json> sgGonderimi(const SsyGonderIstemci *istemci, Json govde, QString kimlik) {
    // The body comes back from its Json form here, so a first send, a retry and a send restored
    // from the pending record all take the same path.
    QList<std::pair<QString, QString>> form = jsonForm(govde);
    std::optional<EtHata> acik;
    try {
        const SgSonuc s = co_await istemci->gonder(std::move(form), std::move(kimlik));
        co_return sonucJson(s);
    } catch (const EtHata &h) {
        // Two kinds of error pass through unchanged: a plain refusal, and one already marked open.
        // What is left counts as open but lacks the mark, so a marked copy with the same message
        // is made and thrown after the handler.
        if (!sgBelirsiz(h) || h.belirsiz())
            throw;
        acik.emplace(h.belirsizKopyasi(h.message()));
    }
    throw *acik;
}

SsYazmaAkisi::Gonderim gonderimYap(const SsyGonderIstemci *istemci, const Json &govde) {
    // This lambda is not a coroutine itself: it copies its captures into the parameters of
    // sgGonderimi, whose frame then owns them. Copying govde on each call lets the flow call it
    // again with an identical body. The client is held as a plain pointer and must outlive the
    // flow.
    return [istemci, govde](QString kimlik) {
        return sgGonderimi(istemci, govde, std::move(kimlik));
    };
}

// Starts with a space because it is joined to the end of another sentence.
const QString kBelirsizEki =
    QStringLiteral(" Gönderim sunucuda tamamlanmış olabilir: \"Yeniden dene\" aynı istekle sonucu getirir, "
                   "ürün ikinci kez açılmaz.");

// A 72 × 72 image tile: the picture of a path, a grey placeholder without one; a tap toggles it.
class GorselKutusu : public QWidget {
public:
    GorselKutusu(Kapsayici &oturum, const QString &yol, std::function<void()> dokun, QWidget *ust)
        : QWidget(ust), dokun_(std::move(dokun)) {
        setFixedSize(72, 72);
        setCursor(Qt::PointingHandCursor);
        QString adres;
        // A blank path gives no address and starts no request; the tile then keeps its
        // placeholder.
        if (!yol.trimmed().isEmpty())
            adres = etGorselAdresi(yol, webPanelAdresi().toString());
        if (!adres.isEmpty()) {
            // The picture may arrive after the form was rebuilt and this tile deleted, so the
            // callback goes through a guarded pointer. A null image leaves the placeholder in
            // place.
            QPointer<GorselKutusu> ben = this;
            tokensizIstemciProvider(oturum).gorselGetir(QUrl(adres), this, [ben](const QImage &img) {
                if (ben && !img.isNull()) {
                    ben->resim_ = img.scaled(QSize(72, 72) * ben->devicePixelRatioF(),
                                             Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
                    ben->update();
                }
            });
        }
    }
    // The second flag turns the tile into a checkable one. The picture in the form's header does
    // not get this call, so it is drawn without a check box and is not faded.
    void seciliKoy(bool secili, bool isaretli) {
        secili_ = secili;
        isaretli_ = isaretli;
        update();
    }
    bool secili() const { return secili_; }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override {
        // Acts on release inside the tile, so a press that is dragged off it does nothing. The
        // header's picture has an empty callback and ignores taps.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled() &&
            dokun_) {
            const auto d = dokun_; // it may redraw the row this tile is in
            d();
        }
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A checkable picture that is left out of the send is drawn faded; the opacity applies to
        // the picture and the placeholder alike.
        if (isaretli_ && !secili_)
            p.setOpacity(0.35);
        QPainterPath yol;
        yol.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        // The clip has to be set before the picture or the fill, since it is what rounds their
        // corners.
        p.setClipPath(yol);
        if (resim_.isNull()) {
            p.fillRect(rect(), QColor::fromRgba(gri100));
            p.setPen(QColor::fromRgba(gri400));
            QFont f = font();
            f.setPixelSize(24);
            p.setFont(f);
            p.drawText(rect(), Qt::AlignCenter, QString(QChar(0x25A7)));
        } else {
            const QSize boy = resim_.size() / resim_.devicePixelRatio();
            const QRect hedef(QPoint((width() - boy.width()) / 2, (height() - boy.height()) / 2), boy);
            p.drawImage(hedef, resim_);
        }
        p.setClipping(false);
        if (!isaretli_)
            return;
        // Back to full opacity, or the check box of an unselected tile would fade with its
        // picture.
        p.setOpacity(1);
        const QRectF isaret(4, 4, 18, 18);
        p.setPen(QPen(QColor::fromRgba(secili_ ? mavi600 : gri400), 1.4));
        p.setBrush(secili_ ? QColor::fromRgba(mavi600) : QColor::fromRgba(beyaz));
        p.drawRoundedRect(isaret, 4, 4);
        if (secili_) {
            p.setPen(QPen(QColor::fromRgba(beyaz), 2));
            p.drawPolyline(QPolygonF({QPointF(8, 13), QPointF(11.5, 16.5), QPointF(18, 9)}));
        }
    }

private:
    std::function<void()> dokun_;
    QImage resim_;
    bool secili_ = false;
    bool isaretli_ = false;
};

} // namespace

// The order of the steps matters: the field defaults come before the widgets that read them, a
// send left open is restored before the first drawing, and the child widgets exist before ciz,
// which uses most of them without a null check. The preparation read starts last. A fresh request
// id is drawn here and replaced if an open send is found.
SsyGonderPenceresi::SsyGonderPenceresi(Kapsayici &oturum, SsyDepoUrunu urun, SsyPazaryeri pazaryeri,
                                       QString platform, Onaylayici onay, QWidget *ust)
    : QWidget(ust), oturum_(oturum), urun_(std::move(urun)), pazaryeri_(std::move(pazaryeri)),
      platform_(std::move(platform)), onay_(std::move(onay)), kimlik_(sgIstekKimligi()) {
    setObjectName(QStringLiteral("ssyGonderPenceresi"));
    // Without a confirmer from the caller the kit's own dialog asks the question, over this
    // window.
    if (!onay_) {
        QPointer<QWidget> b = this;
        onay_ = [b](SsyDiyaloglar::Onay o) {
            return kitOnayi(b, std::move(o));
        };
    }
    // Starting texts for the channel fields. doldur later overwrites desi, termin, hazirlik and
    // sablon with what the preparation says; garanti and kg are not touched there, so they keep
    // these values, or what the user typed, when a new category is prepared.
    alanlar_ = {{QStringLiteral("desi"), QStringLiteral("1")},
                {QStringLiteral("garanti"), QStringLiteral("24")},
                {QStringLiteral("kg"), QStringLiteral("1")},
                {QStringLiteral("termin"), QStringLiteral("3")},
                {QStringLiteral("hazirlik"), QStringLiteral("3")},
                {QStringLiteral("sablon"), QStringLiteral("sablon")}};

    // A single-shot timer that markaYaz restarts on typing, so a brand search goes out 400 ms
    // after the last key and not once per letter. The category timer below works the same way with
    // 300 ms.
    markaSaati_ = new QTimer(this);
    markaSaati_->setSingleShot(true);
    markaSaati_->setInterval(400);
    connect(markaSaati_, &QTimer::timeout, this, [this] { (void)markaBul(); });
    kategoriSaati_ = new QTimer(this);
    kategoriSaati_->setSingleShot(true);
    kategoriSaati_->setInterval(300);
    connect(kategoriSaati_, &QTimer::timeout, this, [this] { (void)kategoriAra(); });

    // A send left open here before (also by an earlier run of the program) is taken up: the same
    // body goes again under its id.
    durumuBagla(new DpxFormDurumu(this));
    const SsyGonderIstemci *istemci = &ssyGonderIstemciProvider(oturum_);
    akis_ = new SsYazmaAkisi(
        {}, {}, YazmaAkisiAyari{.otomatikTekrar = 0, .kimlikOneki = QStringLiteral("sg-")}, this);
    // The record's key joins platform and product, for example "ssy:gonder:n11:42" for product 42,
    // so an open send of one pair is not taken up by the window of another. It has to be set
    // before the restore below, which looks under it.
    akis_->bekleyenDosyasiAyarla(ssBekleyenDosyasi(oturum_), QStringLiteral("ssy:gonder:") + platform_ +
                                                                 u':' + QString::number(urun_.id));
    // The restored send keeps the id it went out with; a retry under the fresh id would be a
    // different request. With tekrar_ set the form opens frozen and the button offers the retry.
    if (akis_->bekleyeniGeriYukle([istemci](const Json &g) { return gonderimYap(istemci, g); }) &&
        akis_->islemId()) {
        kimlik_ = *akis_->islemId();
        tekrar_ = true;
        sonucSatiri_ = s("Bu ürünün önceki gönderiminin sonucu alınamamıştı.") + kBelirsizEki;
    }

    duzen_ = dpxDikeyDuzen(this, 12);
    yukleniyorSatiri_ = new QWidget(this);
    auto *ys = new QHBoxLayout(yukleniyorSatiri_);
    ys->setContentsMargins(0, 24, 0, 24);
    ys->addStretch(1);
    ys->addWidget(DpxDonenSimge::halka(yukleniyorSatiri_));
    ys->addStretch(1);
    duzen_->addWidget(yukleniyorSatiri_);
    // This box also marks a place in the layout: formuKur and kategoriBlogunuKur insert their
    // block directly under it.
    yuklemeKutusu_ = kutu(QString(), kirmizi100, kirmizi800, this);
    duzen_->addWidget(yuklemeKutusu_);
    gonderiliyorSatiri_ = griSatir(
        platform_ == u"ty" ? s("Gönderiliyor… Trendyol sonucu bekleniyor (~20 sn).") : s("Gönderiliyor…"),
        this);
    sonucKutusu_ = kutu(QString(), kirmizi100, kirmizi800, this);
    sonucKutusu_->setObjectName(QStringLiteral("ssyGonderSonuc"));
    // Closing is the other way out of an open send; this one says the product is on the
    // marketplace after all (seen there), so the write is settled without going again.
    kaydedildiBaglantisi_ = new DpxBaglanti(
        s("Ürünü pazaryerinde gördüm: gönderildi say"), [this] { (void)kaydedildiSay(); }, this);
    // Must run before ciz, which enables and disables the category search without testing that it
    // exists.
    kategoriSeciciyiKur();
    ciz();
    (void)hazirla();
}

SsyGonderPenceresi::~SsyGonderPenceresi() {
    markaSaati_->stop();
    kategoriSaati_->stop();
}

// Opens the window in a dialog frame and waits for it to close. A result travels as the map that
// cerceveAyarla writes, with the same key names as read below; closing without a result gives an
// invalid value, returned as an empty optional. That means no outcome was reported, not that
// nothing was sent: a send may still be open.
QCoro::Task<std::optional<SsyGonderimSonucu>> SsyGonderPenceresi::ac(QWidget *baglam, Kapsayici &oturum,
                                                                     SsyDepoUrunu urun,
                                                                     SsyPazaryeri pazaryeri,
                                                                     QString platform) {
    auto *govde = new SsyGonderPenceresi(oturum, std::move(urun), std::move(pazaryeri), std::move(platform));
    auto *pencere = new DpxFormPenceresi({.baslik = govde->baslik(),
                                          .govde = govde,
                                          .enFazlaGenislik = 860,
                                          .birincilEtiket = govde->birincilEtiket(),
                                          .mesgulEtiket = s("Gönderiliyor")});
    pencere->setObjectName(QStringLiteral("ssyGonderPenceresiCercevesi"));
    govde->cerceveAyarla(pencere);
    // The frame's callbacks hold the form through a guarded pointer, so a call after the form is
    // gone does nothing, and the form then counts as unchanged.
    const QPointer<SsyGonderPenceresi> g(govde);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g)
            g->birincil();
    });
    pencere->kirliIslevAyarla([g] { return g && g->kirli(); });
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    if (!sonuc.isValid())
        co_return std::nullopt;
    const QVariantMap m = sonuc.toMap();
    co_return SsyGonderimSonucu{.basarili = m.value(QStringLiteral("basarili")).toBool(),
                                .mesaj = m.value(QStringLiteral("mesaj")).toString(),
                                .tekrar = m.value(QStringLiteral("tekrar")).toBool(),
                                .eslemeVar = m.value(QStringLiteral("eslemeVar")).toBool(),
                                .eslemeYeni = m.value(QStringLiteral("eslemeYeni")).toBool(),
                                .ayrinti = m.value(QStringLiteral("ayrinti")).toString()};
}

void SsyGonderPenceresi::cerceveAyarla(DpxFormPenceresi *cerceve) {
    cerceve_ = cerceve;
    // The constructor made a status object of its own so that the window also works without a
    // frame. The frame's status takes over here, so that both show the same busy state; the parent
    // test makes sure that a status owned by someone else is not deleted.
    if (durum_ && durum_->parent() == this)
        durum_->deleteLater();
    durumuBagla(&cerceve->durum());
    connect(this, &SsyGonderPenceresi::bitti, cerceve, [this](const SgSonuc &s) {
        dpxDiyalogKapat(this, QVariantMap{{QStringLiteral("basarili"), s.basarili},
                                          {QStringLiteral("mesaj"), s.mesaj},
                                          {QStringLiteral("tekrar"), s.tekrar},
                                          {QStringLiteral("eslemeVar"), s.eslemeVar},
                                          {QStringLiteral("eslemeYeni"), s.eslemeYeni},
                                          {QStringLiteral("ayrinti"), s.ayrinti}});
    });
    // The constructor drew the window before cerceve_ was set, when this update returned early, so
    // the label is brought up to date now.
    birincilGuncelle();
}

QString SsyGonderPenceresi::baslik() const {
    return pazaryeri_.ad + s("'a gönder");
}

// True when the product is already on the marketplace and the send just records the mapping. The
// button's label and the confirmation's title and lines follow it. False until a preparation has
// been read.
bool SsyGonderPenceresi::eslemeYalniz() const {
    return hazirlik_ && hazirlik_->zatenVar && (platform_ == u"ty" || platform_ == u"n11");
}

// The busy change is what redraws the window when a send starts or ends: ciz then freezes the form
// and shows the waiting line. The same status object answers gonderiyor.
void SsyGonderPenceresi::durumuBagla(DpxFormDurumu *durum) {
    durum_ = durum;
    connect(durum, &DpxFormDurumu::mesgulDegisti, this, [this] { ciz(); });
}

bool SsyGonderPenceresi::gonderiyor() const {
    return durum_ && durum_->mesgul();
}

// The order of the tests decides, since several can hold at once. An open send also has a result
// line, so tekrar_ is tested before that line; the other way round it would be reported as
// refused. With neither a preparation nor an error text the state counts as a load error.
SsyGonderPenceresi::Durum SsyGonderPenceresi::durum() const {
    if (gonderiyor())
        return Durum::gonderiliyor;
    if (yukleniyor_)
        return Durum::yukleniyor;
    if (!yuklemeHatasi_.isEmpty())
        return Durum::yuklemeHatasi;
    if (kategoriIstegi_)
        return Durum::kategoriGerekli;
    if (!hazirlik_)
        return Durum::yuklemeHatasi;
    if (tekrar_)
        return Durum::belirsiz;
    return sonucSatiri_.isEmpty() ? Durum::form : Durum::reddedildi;
}

// Must be decided in step with birincil: without a preparation there is nothing to send, so the
// label says close and the button closes. An open send comes before the mapping case, because its
// retry repeats the old body whatever that body was.
QString SsyGonderPenceresi::birincilEtiket() const {
    if (!hazirlik_)
        return s("Kapat");
    if (tekrar_)
        return s("Yeniden dene");
    return eslemeYalniz() ? s("Eşlemeyi kaydet") : s("Gönder");
}

// Ignored while a send runs, so a second press cannot start another one.
void SsyGonderPenceresi::birincil() {
    if (gonderiyor())
        return;
    if (!hazirlik_) {
        dpxDiyalogKapat(this);
        return;
    }
    (void)gonder();
}

// Runs on each redraw, so the frame's button is touched just when its label really changes. Does
// nothing before cerceveAyarla or when the window stands alone.
void SsyGonderPenceresi::birincilGuncelle() {
    if (!cerceve_)
        return;
    if (cerceve_->birincilEtiket() != birincilEtiket())
        cerceve_->birincilAyarla(birincilEtiket(), [this] { birincil(); });
}

QString SsyGonderPenceresi::istekKimligi() const {
    return kimlik_;
}

// ---- The preparation

QCoro::Task<> SsyGonderPenceresi::hazirla() {
    // Reads the preparation for the product and the chosen category, if there is one, and ends in
    // one of three states: a filled form, a request for a category, or a load error. Runs once
    // from the constructor and again from kategoriSec. The guarded pointer is tested after the
    // wait, before a member is touched.
    QPointer<SsyGonderPenceresi> ben = this;
    yukleniyor_ = true;
    yuklemeHatasi_.clear();
    kategoriIstegi_.reset();
    ciz();
    const SsyGonderIstemci &c = ssyGonderIstemciProvider(oturum_);
    std::optional<SgHazirlik> h;
    std::optional<SgKategoriGerekli> istek;
    QString hata;
    try {
        auto gorev = c.hazirla(platform_, urun_.id, secilenKategori_);
        h = co_await std::move(gorev);
    } catch (const SgKategoriGerekli &k) {
        // The outcome is kept in locals and handled after the try block, so the three cases share
        // one test that the window still exists.
        istek = k;
    } catch (...) {
        hata = etHataMetni(std::current_exception());
    }
    if (!ben)
        co_return;
    if (h) {
        // Fills the texts before formuKur, which builds its fields from them, and before the move
        // on the next line empties h.
        doldur(*h);
        hazirlik_ = std::move(h);
        yukleniyor_ = false;
        kategoriAcik_ = false;
        formuKur();
    } else if (istek) {
        hazirlik_.reset();
        kategoriIstegi_ = std::move(istek);
        kategoriAcik_ = true;
        yukleniyor_ = false;
        kategoriBlogunuKur();
        const QString oneri = kategoriIstegi_->oneri ? kategoriIstegi_->oneri->ad : QString();
        // The last part of the suggested path becomes the first search, so "Ev > Mutfak > Tencere"
        // searches for "Tencere". An empty path splits into one empty part, so the last part
        // exists even without a suggestion, and the length test then skips the search. A text
        // already in the search field is left alone.
        const QString son = oneri.split(u'>').constLast().trimmed();
        if (son.size() >= 2 && alanMetni(QStringLiteral("kategoriAra")).isEmpty()) {
            // Written to the texts by hand because a field reports just what the user types;
            // kategoriAra reads the text from here and not from the widget. The search starts at
            // once, without the timer.
            alanlar_[QStringLiteral("kategoriAra")] = son;
            if (DpxGirdi *g = girdi(QStringLiteral("kategoriAra")))
                g->setMetin(son);
            (void)kategoriAra();
        }
    } else {
        hazirlik_.reset();
        yuklemeHatasi_ = hata;
        yukleniyor_ = false;
    }
    ciz();
}

// Replaces the field texts, the brand, the attributes and the picture choice with the
// preparation's, so edits to these made before a category change do not carry over. Must run
// before the form is built.
void SsyGonderPenceresi::doldur(const SgHazirlik &h) {
    alanlar_[QStringLiteral("satis")] = crSayiGirdisi(h.fiyat);
    // A commission rate of zero or below counts as not given and becomes 15; a rate of 12 stays
    // 12.
    alanlar_[QStringLiteral("komisyon")] = crSayiGirdisi(h.komisyonOran > 0 ? h.komisyonOran : 15);
    alanlar_[QStringLiteral("kargo")] = crSayiGirdisi(h.kargoTutar);
    // Falls back when the defaults are not an object or lack the key. A key that is present wins,
    // even if its text is empty.
    auto varsayilan = [&h](const char *ad, const QString &yedek) {
        if (!h.varsayilanlar.is_object() || !h.varsayilanlar.contains(ad))
            return yedek;
        return crMetin(h.varsayilanlar[ad]);
    };
    alanlar_[QStringLiteral("desi")] = varsayilan("desi", QStringLiteral("1"));
    alanlar_[QStringLiteral("termin")] = varsayilan("termin", QStringLiteral("3"));
    alanlar_[QStringLiteral("hazirlik")] = h.hazirlikGunu();
    alanlar_[QStringLiteral("sablon")] = h.kargoSablonu();
    alanlar_[QStringLiteral("marka")] = h.urunMarkasi;
    alanlar_[QStringLiteral("markaAra")] = h.markaAdi;
    markaSecenekleri_ = h.markaSecenekleri;
    // The prepared brand is taken over just if it is among the offered options; otherwise it stays
    // empty and the user has to choose, rather than an id being sent that the list does not show.
    markaId_.clear();
    for (const SgSecenek &o : markaSecenekleri_)
        if (o.id == h.markaId)
            markaId_ = h.markaId;
    markaNotu_ = h.markaUyari;
    ozellikler_.clear();
    for (const SgOzellik &o : h.zorunluOzellikler)
        ozellikler_.insert(o.id, o.ilkDeger());
    eksik_.clear();
    // The pictures all start selected. This is a set, so a path listed twice is one entry in it;
    // the order for the send comes from the preparation's list.
    seciliGorseller_ = QSet<QString>(h.gorseller.cbegin(), h.gorseller.cend());
    // A window taken up with an open send keeps its line until that send is settled.
    if (!tekrar_)
        sonucSatiri_.clear();
    // The starting point that kirli compares with, so it has to be taken after the values above
    // are in place.
    ilkAlanlar_ = alanlar_;
    ilkMarka_ = markaId_;
    ilkOzellikler_ = ozellikler_;
    ilkGorseller_ = seciliGorseller_;
}

bool SsyGonderPenceresi::kirli() const {
    if (!hazirlik_)
        return false;
    // The two search texts are left out of the comparison: looking for a brand or a category
    // changes nothing that would be sent, while picking a brand counts through markaId_. The map
    // comes by value, so the removals do not reach alanlar_.
    const auto yazilanlar = [](QHash<QString, QString> alanlar) {
        alanlar.remove(QStringLiteral("markaAra"));
        alanlar.remove(QStringLiteral("kategoriAra"));
        return alanlar;
    };
    return yazilanlar(alanlar_) != yazilanlar(ilkAlanlar_) || markaId_ != ilkMarka_ ||
           ozellikler_ != ilkOzellikler_ || seciliGorseller_ != ilkGorseller_;
}

// ---- Drawing

void SsyGonderPenceresi::ciz() {
    // Derives what is visible and enabled from the current state and changes none of it, so it can
    // follow a change at any point. At most one of the spinner, the load error, the category
    // request and the form is shown. The request block and the form may not exist yet and are
    // tested.
    const bool yuk = yukleniyor_;
    yukleniyorSatiri_->setVisible(yuk);
    yuklemeKutusu_->setVisible(!yuk && !yuklemeHatasi_.isEmpty());
    yuklemeKutusu_->setText(yuklemeHatasi_);
    if (kategoriBlogu_)
        kategoriBlogu_->setVisible(!yuk && yuklemeHatasi_.isEmpty() && kategoriIstegi_.has_value());
    if (form_) {
        form_->setVisible(!yuk && yuklemeHatasi_.isEmpty() && !kategoriIstegi_ && hazirlik_.has_value());
        // While a send is open its body is the one that went out: nothing in the form changes.
        form_->setEnabled(!tekrar_ && !gonderiyor());
    }
    // Set on its own because the search is not always inside the form: it can sit in the category
    // block, or hang hidden under the window.
    kategoriSecici_->setEnabled(!tekrar_ && !gonderiyor());
    gonderiliyorSatiri_->setVisible(gonderiyor());
    sonucKutusu_->setVisible(!sonucSatiri_.isEmpty());
    sonucKutusu_->setText(sonucSatiri_);
    // Amber for an outcome that is unknown, red for a refusal or a failed check.
    if (tekrar_)
        kutuBoya(sonucKutusu_, amber100, amber800);
    else
        kutuBoya(sonucKutusu_, kirmizi100, kirmizi800);
    kaydedildiBaglantisi_->setVisible(tekrar_ && !gonderiyor());
    // The first call puts these three into the layout, and later calls move them back to its end.
    // Removing a widget that is not in the layout does nothing, so the first call needs no special
    // case.
    duzen_->removeWidget(gonderiliyorSatiri_);
    duzen_->removeWidget(sonucKutusu_);
    duzen_->removeWidget(kaydedildiBaglantisi_);
    duzen_->addWidget(gonderiliyorSatiri_);
    duzen_->addWidget(sonucKutusu_);
    duzen_->addWidget(kaydedildiBaglantisi_, 0, Qt::AlignLeft);
    birincilGuncelle();
    updateGeometry();
    Q_EMIT degisti();
}

// Makes a field from its stored text and writes the typing back there, which is how texts survive
// when the form is deleted and built again. The new field takes over its key in girdiler_. The
// three price keys also refresh the profit line, and the brand search text restarts its timer.
DpxGirdi *SsyGonderPenceresi::yeniGirdi(const QString &anahtar, bool sayisal, const QString &ipucu) {
    auto *g = new DpxGirdi({.metin = alanlar_.value(anahtar),
                            .ipucu = ipucu,
                            .sayisal = sayisal,
                            .degisti = [this, anahtar](const QString &m) {
                                alanlar_[anahtar] = m;
                                if (anahtar == u"satis" || anahtar == u"komisyon" || anahtar == u"kargo")
                                    onizlemeyiCiz();
                                else if (anahtar == u"markaAra")
                                    markaYaz(m);
                            }});
    girdiler_[anahtar] = g;
    return g;
}

DpxGirdi *SsyGonderPenceresi::girdi(const QString &anahtar) const {
    return girdiler_.value(anahtar).data();
}

// Sets a field as if the user had typed in it. A missing field or one that is disabled, as in a
// frozen form, is left alone. If the field did report the change, the stored text already matches
// and the handlers do not run twice.
void SsyGonderPenceresi::yaz(const QString &anahtar, const QString &metin) {
    DpxGirdi *g = girdi(anahtar);
    if (!g || !g->isEnabled())
        return;
    g->alan()->setText(metin);
    // The field reports only what the user types; a test or a tool types through here.
    if (alanlar_.value(anahtar) != metin) {
        alanlar_[anahtar] = metin;
        if (anahtar == u"satis" || anahtar == u"komisyon" || anahtar == u"kargo")
            onizlemeyiCiz();
        else if (anahtar == u"markaAra")
            markaYaz(metin);
        else if (anahtar == u"kategoriAra")
            kategoriYaz(metin);
    }
}

QString SsyGonderPenceresi::alanMetni(const QString &anahtar) const {
    return alanlar_.value(anahtar);
}

// Throws the form away and builds it anew from hazirlik_ and the stored texts; hazirlik_ must be
// set. It also ends the category request, whose block is deleted here.
void SsyGonderPenceresi::formuKur() {
    // The search widget lives through rebuilds and may be a child of the block about to be
    // deleted, which would take it along. It is therefore moved back under the window first.
    if (kategoriSecici_->parentWidget() != this) {
        kategoriSecici_->hide();
        kategoriSecici_->setParent(this);
    }
    delete kategoriBlogu_;
    kategoriBlogu_ = nullptr;
    delete form_;
    // These lists refer to widgets of the deleted form and are filled again while the new one is
    // built.
    ozellikCerceveleri_.clear();
    gorselKutulari_.clear();
    const SgHazirlik &h = *hazirlik_;
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("ssyGonderFormu"));
    auto *f = dpxDikeyDuzen(form_, 12);

    // The header row: the picture, the title, the category and facts lines and the link.
    auto *ust = new QHBoxLayout;
    ust->setSpacing(12);
    // The preparation's main picture, else the first of its list; value(0) gives an empty text for
    // an empty list, and the tile shows its placeholder.
    const QString ilkGorsel = !h.gorsel.isEmpty() ? h.gorsel : h.gorseller.value(0);
    auto *resim = new GorselKutusu(oturum_, ilkGorsel, {}, form_);
    resim->setCursor(Qt::ArrowCursor);
    ust->addWidget(resim, 0, Qt::AlignTop);
    auto *yazi = new QVBoxLayout;
    yazi->setSpacing(3);
    QLabel *baslikEt = ssEtiket(h.baslik.isEmpty() ? urun_.ad : h.baslik, 14, QFont::Bold, gri900);
    baslikEt->setWordWrap(true);
    // Room for two lines and two spare pixels: with a line spacing of 17 the title gets at most 36
    // pixels, and a longer one is cut off.
    baslikEt->setMaximumHeight(baslikEt->fontMetrics().lineSpacing() * 2 + 2);
    yazi->addWidget(baslikEt);
    // Says where the category came from. A source not listed here leaves the line without that
    // part.
    QString kaynak;
    if (h.katKaynak == u"secim")
        kaynak = s("· bu gönderim için seçildi");
    else if (h.katKaynak == u"site")
        kaynak = s("· site kategorisi eşlemesi");
    else if (h.katKaynak == u"erp")
        kaynak = s("· ERP kategori eşlemesi");
    else if (h.katKaynak == u"zelpa")
        kaynak = s("· Zelpa varsayılanı");
    QString katSatiri =
        pazaryeri_.ad + s(" kategorisi: ") + (h.kategoriAdi.isEmpty() ? s("-") : h.kategoriAdi);
    if (!h.kategoriId.isEmpty())
        katSatiri += s(" (") + h.kategoriId + u')';
    if (!kaynak.isEmpty())
        katSatiri += u' ' + kaynak;
    yazi->addWidget(griSatir(katSatiri));
    QString bilgi = s("Fiyat: ") + crPara(h.fiyat) + s(" · Stok: ") + QString::number(h.stok) +
                    s(" · Görsel: ") + QString::number(h.gorseller.size()) + s(" · Kod: ") +
                    (h.urunKod.isEmpty() ? s("-") : h.urunKod);
    if (h.paketKaynak == u"erp")
        bilgi += s(" · ERP verisi (site yok)");
    yazi->addWidget(griSatir(bilgi));
    yazi->addWidget(new DpxBaglanti(s("Kategoriyi değiştir"), [this] { kategoriSeciciAcKapat(); }), 0,
                    Qt::AlignLeft);
    ust->addLayout(yazi, 1);
    f->addLayout(ust);

    // The search joins the form when the user has opened it; otherwise it stays hidden under the
    // window.
    if (kategoriAcik_) {
        f->addWidget(kategoriSecici_);
        kategoriSecici_->show();
    }
    if (h.zatenVar) {
        QString m;
        // This channel's send updates the listing that is already there, so its message differs
        // from the others, where just the mapping is recorded.
        if (platform_ == u"hb")
            m = s("Bu ürün Hepsiburada'da zaten listede") +
                (h.zatenId.isEmpty() ? QString() : s(" (SKU: ") + h.zatenId + u')') +
                s(". Gönderim mevcut ürünü günceller.");
        else
            m = s("Bu ürün ") + pazaryeri_.ad + s("'da zaten kayıtlı") +
                (h.zatenId.isEmpty() ? QString() : s(" (ID: ") + h.zatenId + u')') +
                s(". Gönderilirse yeni ürün oluşturulmaz, yalnız eşlemesi kaydedilir.");
        f->addWidget(kutu(m, mavi100, mavi800));
    }
    if (QWidget *k = kanalAlanlari())
        f->addWidget(k);
    if (!h.zorunluOzellikler.isEmpty()) {
        f->addWidget(ssEtiket(s("Zorunlu özellikler (") + QString::number(h.zorunluOzellikler.size()) + u')',
                              13, QFont::DemiBold, gri800));
        auto *kap = new QWidget;
        auto *sar = new SarmaliDuzen(10, 10, false, kap);
        for (const SgOzellik &o : h.zorunluOzellikler)
            sar->addWidget(ozellikAlani(o));
        f->addWidget(kap);
    }
    f->addWidget(gorselAlani());
    f->addWidget(fiyatAlani());
    duzen_->insertWidget(duzen_->indexOf(yuklemeKutusu_) + 1, form_);
    // The parts were built without their marks, counts and amounts; these three calls fill them in
    // once the widgets they write to exist.
    eksikleriCiz();
    gorselleriCiz();
    onizlemeyiCiz();
}

// The fields that belong to the channel alone, in one row. Number keys and captions must match
// kanalSayiAlanlari, which gonder uses for its checks. A platform not named here gives a null
// pointer and the form has no such row.
QWidget *SsyGonderPenceresi::kanalAlanlari() {
    auto alan = [this](const char *etiket, const char *anahtar, bool sayisal) {
        const QString a = QString::fromLatin1(anahtar);
        DpxGirdi *g = yeniGirdi(a, sayisal);
        auto *kutu = new DpxAlan(s(etiket), false, g);
        // A field with a number rule gets the kit's number row; free texts such as marka and
        // sablon have no rule and stay plain.
        if (const std::optional<DpxSayiKurali> k = kanalSayiKurali(a))
            dpxSayiSatiriKoy(kutu, g, *k);
        return kutu;
    };
    auto satir = [](std::initializer_list<std::pair<QWidget *, int>> l) {
        auto *w = new QWidget;
        auto *h = dpxYatayDuzen(w, 10);
        // The second value is the field's share of the width: 2, 1 and 1 give the first field half
        // of the row.
        for (const auto &[a, pay] : l)
            h->addWidget(a, pay);
        return w;
    };
    if (platform_ == u"n11")
        return satir({{alan("Hazırlık süresi (gün)", "hazirlik", true), 1},
                      {alan("Kargo şablonu", "sablon", false), 1}});
    if (platform_ == u"hb")
        return satir({{alan("Marka", "marka", false), 2},
                      {alan("Garanti (ay)", "garanti", true), 1},
                      {alan("Desi / kg", "kg", true), 1}});
    if (platform_ == u"pttavm")
        return satir({{alan("Marka", "marka", false), 2},
                      {alan("Garanti (ay)", "garanti", true), 1},
                      {alan("Desi", "desi", true), 1}});
    if (platform_ == u"trendruum")
        return satir({{alan("Desi", "desi", true), 1}, {alan("Termin (gün)", "termin", true), 1}});
    if (platform_ == u"ty" || platform_ == u"pazarama")
        return satir({{markaSecici(), 3}, {alan("Desi", "desi", true), 1}});
    return nullptr;
}

QWidget *SsyGonderPenceresi::markaSecici() {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 4);
    auto *sat = new QWidget;
    auto *h = dpxYatayDuzen(sat, 8);
    h->addWidget(yeniGirdi(QStringLiteral("markaAra"), false, s("Marka ara (en az 2 harf)")), 1);
    markaKutusu_ = new DpxSecici<QString>(markaId_, {}, [this](const QString &id) { markaSec(id); });
    h->addWidget(markaKutusu_, 1);
    // The brand may stay empty in one case, a product that is already on Trendyol; gonder makes
    // the same exception in its check, and the two have to agree.
    const bool zorunlu = !(platform_ == u"ty" && hazirlik_ && hazirlik_->zatenVar);
    auto *alan = new DpxAlan(pazaryeri_.ad + s(" markası"), zorunlu, sat);
    d->addWidget(alan);
    markaNotEtiketi_ = griSatir(QString());
    d->addWidget(markaNotEtiketi_);
    // The options and the note, drawn where they change.
    QList<DpxSecenek<QString>> l{{QString(), s("— Marka seçin —")}};
    for (const SgSecenek &o : markaSecenekleri_)
        l.append({o.id, o.ad});
    markaKutusu_->setOgeler(l);
    markaKutusu_->setDeger(markaId_);
    markaNotEtiketi_->setText(markaNotu_);
    markaNotEtiketi_->setVisible(!markaNotu_.isEmpty());
    return w;
}

void SsyGonderPenceresi::markaSec(const QString &id) {
    markaId_ = id;
    if (markaKutusu_)
        markaKutusu_->setDeger(id);
    Q_EMIT degisti();
}

void SsyGonderPenceresi::markaYaz(const QString &metin) {
    // Stopping first also cancels a search that was waiting when the text falls below two
    // characters, counted without outer spaces.
    markaSaati_->stop();
    if (metin.trimmed().size() >= 2)
        markaSaati_->start();
}

QCoro::Task<> SsyGonderPenceresi::markaBul() {
    QPointer<SsyGonderPenceresi> ben = this;
    // Numbers the searches so that a late answer is dropped. If "ab" is search 1 and "abc" search
    // 2, and the answer to 1 comes last, its number no longer matches and the list of 2 stays.
    const int sira = ++markaSirasi_;
    const QString metin = alanMetni(QStringLiteral("markaAra")).trimmed();
    markaNotu_ = s("Markalar aranıyor…");
    if (markaNotEtiketi_) {
        markaNotEtiketi_->setText(markaNotu_);
        markaNotEtiketi_->show();
    }
    const SsyGonderIstemci &c = ssyGonderIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<QList<SgSecenek>>> gorev = yanitiBekle(c.markaAra(platform_, metin));
    const IstekYaniti<QList<SgSecenek>> yanit = co_await std::move(gorev);
    if (!ben || sira != markaSirasi_)
        co_return;
    const std::optional<QList<SgSecenek>> &l = yanit.deger;
    if (!l) {
        // A failed search changes the note alone: the options and the chosen brand stay as they
        // were.
        markaNotu_ = s("Marka aranamadı: ") + etHataMetni(yanit.hata);
    } else {
        const SgSecenek *secim = nullptr;
        // A brand is chosen by itself when its name equals the text, case aside, or when it is the
        // sole result.
        for (const SgSecenek &o : *l)
            if (o.ad.toLower() == metin.toLower()) {
                secim = &o;
                break;
            }
        if (!secim && l->size() == 1)
            secim = &l->front();
        markaSecenekleri_ = *l;
        // With no clear match the earlier choice is cleared, because it may not be in the new
        // list; the send then asks for a brand where one is required.
        markaId_ = secim ? secim->id : QString();
        if (l->isEmpty())
            markaNotu_ = pazaryeri_.ad + s("'da bu adla marka bulunamadı. Tam adı yazın; yoksa satıcı "
                                           "panelinden marka başvurusu gerekir.");
        else
            markaNotu_ = QString::number(l->size()) + s(" marka bulundu") +
                         (secim ? s(" — eşleşen seçildi.") : s("; listeden seçin."));
        // The picker belongs to the form and may be missing by now; markaSecici reads the stored
        // options and choice when it builds the next one.
        if (markaKutusu_) {
            QList<DpxSecenek<QString>> ogeler{{QString(), s("— Marka seçin —")}};
            for (const SgSecenek &o : markaSecenekleri_)
                ogeler.append({o.id, o.ad});
            markaKutusu_->setOgeler(ogeler);
            markaKutusu_->setDeger(markaId_);
        }
    }
    if (markaNotEtiketi_) {
        markaNotEtiketi_->setText(markaNotu_);
        markaNotEtiketi_->setVisible(!markaNotu_.isEmpty());
    }
    Q_EMIT degisti();
}

QWidget *SsyGonderPenceresi::ozellikAlani(const SgOzellik &o) {
    auto *cerceve = new QFrame;
    cerceve->setFixedWidth(400);
    cerceve->setObjectName(QStringLiteral("ssyGonderOzellik"));
    auto *d = new QVBoxLayout(cerceve);
    d->setContentsMargins(6, 4, 6, 6);
    QWidget *girdiW;
    const QString id = o.id;
    // A free attribute is a text field, the others a list whose first entry has an empty value.
    // That empty value is what gonder counts as not filled in.
    if (o.ozel) {
        auto *g = new DpxGirdi({.metin = ozellikler_.value(id),
                                .ipucu = s("Serbest metin"),
                                .degisti = [this, id](const QString &m) {
                                    ozellikKoy(id, m);
                                }});
        // The prefix keeps attribute ids apart from the form's own keys in the same map, so an
        // attribute with the id "desi" would not replace the desi field.
        girdiler_[QStringLiteral("ozellik:") + id] = g;
        girdiW = g;
    } else {
        QList<DpxSecenek<QString>> l{{QString(), s("— Seçiniz —")}};
        for (const auto &[deger, etiket] : o.degerler)
            l.append({deger, etiket});
        girdiW = new DpxSecici<QString>(ozellikler_.value(id), l,
                                        [this, id](const QString &v) { ozellikKoy(id, v); });
    }
    d->addWidget(new DpxAlan(o.ad + (o.ozel ? QString() : s(" · liste")), true, girdiW));
    ozellikCerceveleri_[id] = cerceve;
    return cerceve;
}

void SsyGonderPenceresi::ozellikKoy(const QString &id, const QString &deger) {
    ozellikler_[id] = deger;
    // The red frame goes as soon as the attribute has a value other than spaces. remove() is true
    // just if the attribute was marked, so ordinary typing does not restyle the frames.
    if (!deger.trimmed().isEmpty() && eksik_.remove(id))
        eksikleriCiz();
    Q_EMIT degisti();
}

void SsyGonderPenceresi::eksikleriCiz() {
    for (auto it = ozellikCerceveleri_.cbegin(); it != ozellikCerceveleri_.cend(); ++it) {
        if (!it.value())
            continue;
        const bool eksik = eksik_.contains(it.key());
        // The selector names the frame, so the red border is not inherited by the other frames and
        // labels inside it.
        it.value()->setStyleSheet(eksik ? QStringLiteral("QFrame#ssyGonderOzellik { border: 1.4px solid %1;"
                                                         " border-radius: 10px; }")
                                              .arg(rgb(kirmizi500))
                                        : QString());
        it.value()->setProperty("eksik", eksik);
    }
}

QWidget *SsyGonderPenceresi::gorselAlani() {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 8);
    gorselBasligi_ = ssEtiket(QString(), 13, QFont::DemiBold, gri800);
    d->addWidget(gorselBasligi_);
    const QList<QString> &l = hazirlik_->gorseller;
    if (l.isEmpty()) {
        d->addWidget(griSatir(s("Ürünün görseli yok.")));
        return w;
    }
    auto *kap = new QWidget;
    auto *sar = new SarmaliDuzen(8, 8, false, kap);
    for (const QString &yol : l) {
        auto *k = new GorselKutusu(
            oturum_, yol, [this, yol] { gorselDegistir(yol); }, kap);
        // The path is stored on the tile so that gorselleriCiz can look up its state. That method
        // casts the list's entries to GorselKutusu, so no other kind of widget may be added to the
        // list.
        k->setProperty("yol", yol);
        sar->addWidget(k);
        gorselKutulari_.append(k);
    }
    d->addWidget(kap);
    return w;
}

void SsyGonderPenceresi::gorselDegistir(const QString &yol) {
    // remove() reports whether the path was selected, so a single test both takes it out and tells
    // whether it has to be put in.
    if (!seciliGorseller_.remove(yol))
        seciliGorseller_.insert(yol);
    gorselleriCiz();
    Q_EMIT degisti();
}

void SsyGonderPenceresi::gorselleriCiz() {
    if (!hazirlik_)
        return;
    // Counted over the preparation's list and not the set, so both numbers count alike: with the
    // list a, b, b and both paths selected the title says 3/3, not 2/3.
    int n = 0;
    for (const QString &yol : hazirlik_->gorseller)
        n += seciliGorseller_.contains(yol) ? 1 : 0;
    if (gorselBasligi_)
        gorselBasligi_->setText(s("Görseller (") + QString::number(n) + u'/' +
                                QString::number(hazirlik_->gorseller.size()) + s(" seçili)"));
    for (const QPointer<QWidget> &k : gorselKutulari_)
        if (k)
            static_cast<GorselKutusu *>(k.data())->seciliKoy(
                seciliGorseller_.contains(k->property("yol").toString()), true);
}

QWidget *SsyGonderPenceresi::fiyatAlani() {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 8);
    auto *sat = new QHBoxLayout;
    sat->setSpacing(10);
    sat->addWidget(new DpxAlan(s("Satış fiyatı ₺"), true, yeniGirdi(QStringLiteral("satis"), true)), 1);
    sat->addWidget(new DpxAlan(s("Komisyon %"), false, yeniGirdi(QStringLiteral("komisyon"), true)), 1);
    sat->addWidget(new DpxAlan(s("Kargo ₺"), false, yeniGirdi(QStringLiteral("kargo"), true)), 1);
    d->addLayout(sat);
    auto *kutuW = new QFrame;
    kutuW->setObjectName(QStringLiteral("ssyGonderOnizleme"));
    kutuW->setStyleSheet(
        QStringLiteral("QFrame#ssyGonderOnizleme { background: %1; border-radius: 10px; }").arg(rgb(gri50)));
    auto *kd = new QHBoxLayout(kutuW);
    kd->setContentsMargins(10, 8, 10, 8);
    onizleme_ = new QLabel;
    // Rich text for the coloured parts, which is why onizlemeyiCiz escapes the texts it puts in.
    onizleme_->setTextFormat(Qt::RichText);
    onizleme_->setWordWrap(true);
    kd->addWidget(onizleme_, 1);
    kd->addWidget(new DpxBaglanti(s("Min. fiyatı uygula"), [this] { minFiyatiUygula(); }), 0, Qt::AlignTop);
    d->addWidget(kutuW);
    return w;
}

SgKar SsyGonderPenceresi::kar() const {
    // Reads the stored texts, so it works while the user is typing; a text that does not read as a
    // number counts as 0. The commission has a rule of its own because it is a rate and not an
    // amount.
    auto oku = [this](const char *a) {
        const QString ad = QString::fromLatin1(a);
        return dpxSayiOku(alanMetni(ad), ad == u"komisyon" ? etOranKurali() : etTutarKurali()).value_or(0);
    };
    // A VAT rate below 1, or no preparation, is calculated as 20 percent; a rate of 10 is used as
    // it is.
    const double kdv = hazirlik_ && hazirlik_->kdvOran >= 1 ? double(hazirlik_->kdvOran) : 20.0;
    return SgKar::hesapla(oku("kargo"), kdv, oku("komisyon"), hazirlik_ ? hazirlik_->maliyet : 0,
                          oku("satis"));
}

void SsyGonderPenceresi::onizlemeyiCiz() {
    if (!onizleme_ || !hazirlik_)
        return;
    const SgKar k = kar();
    auto e = [](const QString &m) {
        return m.toHtmlEscaped();
    };
    // A profit of exactly zero is still drawn in green; red starts below it.
    const QString renk = rgb(k.netKar >= 0 ? yesil700 : kirmizi600);
    // The texts go in through a single arg() call, which replaces the markers in one pass. The
    // profit text itself contains a percent sign before its number, such as "(%18", and chained
    // calls could take that for a marker.
    onizleme_->setText(
        QStringLiteral("<span style='color:%1'>%2</span> &nbsp; <span style='color:%1'>%3</span> &nbsp; "
                       "<span style='color:%1'>%4</span> &nbsp; <b style='color:%5'>%6</b> &nbsp; "
                       "<span style='color:%1'>%7</span>")
            .arg(rgb(gri700), e(s("Maliyet: ") + crPara(hazirlik_->maliyet)),
                 e(s("Komisyon: ") + crPara(k.komisyon)), e(s("Ödenecek KDV: ") + crPara(k.odenecekKdv)),
                 renk, e(s("Net kâr: ") + crPara(k.netKar) + s(" (%") + crSayi(k.marjYuzde) + u')'),
                 e(s("Min. fiyat: ") + crPara(k.minFiyat))));
}

void SsyGonderPenceresi::minFiyatiUygula() {
    // Rounds up to the next hundredth, so the price does not fall below the minimum: 123.451
    // becomes 123.46. The small subtraction absorbs floating-point noise: 1.1 times 100 comes out
    // slightly above 110, and would otherwise be rounded up to 1.11.
    const double yukari = std::ceil(kar().minFiyat * 100.0 - 1e-9) / 100.0;
    const QString m = crSayiGirdisi(yukari);
    // Stored by hand, since setting the field's text from code is not reported back; the preview
    // then calculates with the new price.
    alanlar_[QStringLiteral("satis")] = m;
    if (DpxGirdi *g = girdi(QStringLiteral("satis")))
        g->setMetin(m);
    onizlemeyiCiz();
    Q_EMIT degisti();
}

// ---- The category search

void SsyGonderPenceresi::kategoriSeciciyiKur() {
    // Built once and then moved between the form and the category block, so the search text and
    // its results survive a rebuild of either.
    kategoriSecici_ = new QWidget(this);
    kategoriSecici_->setObjectName(QStringLiteral("ssyGonderKategoriSecici"));
    kategoriSecici_->hide();
    auto *d = dpxDikeyDuzen(kategoriSecici_, 6);
    DpxGirdi *g = yeniGirdi(QStringLiteral("kategoriAra"), false, s("Kategori ara (en az 2 harf)"));
    // Replaces the handler from yeniGirdi, which stores the text but does not start the category
    // search.
    g->setDegisti([this](const QString &m) {
        alanlar_[QStringLiteral("kategoriAra")] = m;
        kategoriYaz(m);
    });
    d->addWidget(new DpxAlan(pazaryeri_.ad + s(" kategorisi"), false, g));
    kategoriNotEtiketi_ = griSatir(QString());
    kategoriNotEtiketi_->hide();
    d->addWidget(kategoriNotEtiketi_);
    auto *liste = new QFrame;
    liste->setObjectName(QStringLiteral("ssyGonderKategoriListesi"));
    liste->setMaximumHeight(240);
    kategoriSonucDuzeni_ = dpxDikeyDuzen(liste, 0);
    d->addWidget(liste);
}

void SsyGonderPenceresi::kategoriSeciciAcKapat() {
    kategoriAcik_ = !kategoriAcik_;
    // The form is built again because the search's place in it depends on kategoriAcik_. The field
    // can take the focus after that, once it is in its new place.
    if (hazirlik_)
        formuKur();
    if (kategoriAcik_)
        if (DpxGirdi *g = girdi(QStringLiteral("kategoriAra")))
            g->alan()->setFocus();
    ciz();
}

void SsyGonderPenceresi::kategoriYaz(const QString &) {
    // The timer also starts for a short text, unlike in markaYaz, because kategoriAra is what
    // clears the old results when fewer than two characters are left.
    kategoriSaati_->stop();
    kategoriSaati_->start();
}

QCoro::Task<> SsyGonderPenceresi::kategoriAra() {
    QPointer<SsyGonderPenceresi> ben = this;
    // Counted before the length test, so emptying the field also makes an answer that is still on
    // its way out of date; otherwise it would fill the cleared list again.
    const int sira = ++kategoriSirasi_;
    const QString metin = alanMetni(QStringLiteral("kategoriAra")).trimmed();
    if (metin.size() < 2) {
        kategoriSonuclari_.clear();
        kategoriNotu_.clear();
        kategoriSonuclariniCiz();
        co_return;
    }
    kategoriNotu_ = s("Aranıyor… (ilk aramada kategori listesi indirilir)");
    kategoriSonuclariniCiz();
    const SsyGonderIstemci &c = ssyGonderIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<QList<SgSecenek>>> gorev = yanitiBekle(c.kategoriAra(platform_, metin));
    const IstekYaniti<QList<SgSecenek>> yanit = co_await std::move(gorev);
    if (!ben || sira != kategoriSirasi_)
        co_return;
    const std::optional<QList<SgSecenek>> &l = yanit.deger;
    if (!l) {
        // The earlier results stay in the list under the error note.
        kategoriNotu_ = s("Kategori aranamadı: ") + etHataMetni(yanit.hata);
    } else {
        kategoriSonuclari_ = *l;
        kategoriNotu_ = l->isEmpty()
                            ? s("Sonuç yok — farklı bir kelime deneyin.")
                            : s("Yalnız son (yaprak) kategoriler. Seçim yalnız bu gönderim için kullanılır.");
    }
    kategoriSonuclariniCiz();
}

void SsyGonderPenceresi::kategoriSonuclariniCiz() {
    kategoriNotEtiketi_->setText(kategoriNotu_);
    kategoriNotEtiketi_->setVisible(!kategoriNotu_.isEmpty());
    // Deleting a layout item does not delete its widget, so both are deleted; otherwise the old
    // links would stay on the window.
    while (QLayoutItem *o = kategoriSonucDuzeni_->takeAt(0)) {
        delete o->widget();
        delete o;
    }
    for (const SgSecenek &k : kategoriSonuclari_) {
        auto *b = new DpxBaglanti(k.ad + s(" (") + k.id + u')', [this, k] { (void)kategoriSec(k); });
        b->setProperty("kategoriId", k.id);
        kategoriSonucDuzeni_->addWidget(b, 0, Qt::AlignLeft);
    }
    Q_EMIT degisti();
}

QCoro::Task<> SsyGonderPenceresi::kategoriSec(SgSecenek secim) {
    // Refused while a send is running or open: the new preparation would refill the form, which
    // then no longer matched the body that went out. Otherwise the choice is kept for the
    // preparation and later goes into the send's body.
    if (tekrar_ || gonderiyor())
        co_return;
    secilenKategori_ = std::move(secim);
    co_await hazirla();
}

void SsyGonderPenceresi::kategoriBlogunuKur() {
    // The search is taken out before the old form or block is deleted, since deleting its parent
    // would delete it too.
    if (kategoriSecici_->parentWidget() != this) {
        kategoriSecici_->hide();
        kategoriSecici_->setParent(this);
    }
    delete form_;
    // Set to null because ciz tests form_ before using it, and this state has no form.
    form_ = nullptr;
    delete kategoriBlogu_;
    const SgKategoriGerekli &k = *kategoriIstegi_;
    kategoriBlogu_ = new QWidget(this);
    kategoriBlogu_->setObjectName(QStringLiteral("ssyGonderKategoriIstegi"));
    auto *d = dpxDikeyDuzen(kategoriBlogu_, 8);
    d->addWidget(kutu(k.mesaj, amber100, amber800));
    if (const QString z = k.zelpaMetni(pazaryeri_.ad); !z.isEmpty())
        d->addWidget(griSatir(z));
    if (k.oneri) {
        auto *sat = new QHBoxLayout;
        sat->addWidget(
            ssEtiket(s("Öneri: ") + k.oneri->ad + s(" (") + k.oneri->id + u')', 12, QFont::Normal, gri700),
            1);
        // A copy for the link: choosing the suggestion starts a new preparation, which clears
        // kategoriIstegi_ right away.
        const SgSecenek o = *k.oneri;
        sat->addWidget(new DpxBaglanti(s("Kullan"), [this, o] { (void)kategoriSec(o); }));
        d->addLayout(sat);
    }
    d->addWidget(kategoriSecici_);
    kategoriSecici_->show();
    duzen_->insertWidget(duzen_->indexOf(yuklemeKutusu_) + 1, kategoriBlogu_);
    if (DpxGirdi *g = girdi(QStringLiteral("kategoriAra")))
        g->alan()->setFocus();
}

// ---- The send

QList<std::pair<QString, QString>> SsyGonderPenceresi::govde() const {
    // Builds the send's fields from the stored texts and choices, without checking them; gonder
    // has done that before it calls. An empty list means that there is no preparation.
    if (!hazirlik_)
        return {};
    const SgHazirlik &h = *hazirlik_;
    auto alan = [this](const char *a, const char *bos) {
        const QString anahtar = QString::fromLatin1(a);
        const QString m = alanMetni(anahtar).trimmed();
        // An empty field takes its default, such as 24 for garanti. The fields passed with a null
        // pointer have none and go out empty.
        if (m.isEmpty() && bos)
            return QString::fromLatin1(bos);
        // A typed number goes as it was read ("1,5" desi as 1.5); sending refuses one that does
        // not read.
        if (const std::optional<DpxSayiKurali> k = kanalSayiKurali(anahtar))
            if (const std::optional<double> d = dpxSayiOku(m, *k))
                return dpxSayiMetni(*d);
        return m;
    };
    SgGovdeGirdisi g{.platform = platform_,
                     .depoUrunId = urun_.id,
                     .hazirlik = h,
                     .kategori = secilenKategori_,
                     .satisFiyati =
                         dpxSayiOku(alanMetni(QStringLiteral("satis")), etTutarKurali()).value_or(0),
                     .desi = alan("desi", "1"),
                     .kg = alan("kg", "1"),
                     .garanti = alan("garanti", "24"),
                     .termin = alan("termin", "3"),
                     .hazirlikGunu = alan("hazirlik", nullptr),
                     .kargoSablonu = alan("sablon", nullptr),
                     .markaAdi = alan("marka", nullptr),
                     .markaId = markaId_};
    for (const SgOzellik &o : h.zorunluOzellikler)
        g.ozellikler.append({o.id, ozellikler_.value(o.id).trimmed()});
    // Goes through the preparation's list to keep its picture order; the set of selected paths has
    // no fixed order.
    for (const QString &yol : h.gorseller)
        if (seciliGorseller_.contains(yol))
            g.gorseller.append(yol);
    return sgGovde(g);
}

QCoro::Task<> SsyGonderPenceresi::gonder() {
    // A first send passes the checks and the confirmation, then goes out as a new body. An open
    // send skips both, because its body was already checked and confirmed and must not change.
    if (!hazirlik_ || gonderiyor())
        co_return;
    QPointer<SsyGonderPenceresi> ben = this;
    const bool yeniden = tekrar_;
    if (!yeniden) {
        const SgHazirlik &h = *hazirlik_;
        // The missing attributes are collected in full, so they are all marked red at once; the
        // message below names just the first problem found.
        eksik_.clear();
        for (const SgOzellik &o : h.zorunluOzellikler)
            if (ozellikler_.value(o.id).trimmed().isEmpty())
                eksik_.insert(o.id);
        eksikleriCiz();
        int secili = 0;
        for (const QString &yol : h.gorseller)
            secili += seciliGorseller_.contains(yol) ? 1 : 0;
        // A price that does not read as a number becomes 0 and is refused by the test below,
        // together with zero and negative prices.
        const double fiyat = dpxSayiOku(alanMetni(QStringLiteral("satis")), etTutarKurali()).value_or(0);
        QString hata;
        if (!eksik_.isEmpty())
            hata = s("Kırmızı ile işaretli zorunlu özellikleri seçin/doldurun.");
        else if (secili == 0)
            hata = s("En az bir görsel seçmelisiniz.");
        else if (!(fiyat > 0))
            hata = s("Geçerli bir satış fiyatı girin.");
        else if (platform_ == u"pazarama" && markaId_.isEmpty())
            hata = s("Pazarama markası seçmelisiniz.");
        else if (platform_ == u"ty" && markaId_.isEmpty() && !h.zatenVar)
            hata = s("Trendyol markası seçmelisiniz.");
        // The earlier checks come first: a number field is checked while no error has been found,
        // so the first bad one is reported with its caption.
        for (const auto &[anahtar, etiket] : kanalSayiAlanlari(platform_))
            if (hata.isEmpty())
                if (const std::optional<QString> red =
                        dpxSayiHatasi(alanMetni(anahtar), *kanalSayiKurali(anahtar)))
                    hata = etiket + QStringLiteral(": ") + *red;
        if (!hata.isEmpty()) {
            sonucSatiri_ = hata;
            ciz();
            co_return;
        }
        const bool yalniz = eslemeYalniz();
        // The question names what will really happen: recording a mapping, or opening a product
        // live with its price and number of pictures.
        SsyDiyaloglar::Onay o{.baslik = yalniz ? s("Eşleme kaydedilsin mi?")
                                               : pazaryeri_.ad + s("'da ürün açılsın mı?"),
                              .dugme = yalniz ? s("Kaydet") : s("Gönder"),
                              .metin = urun_.ad};
        if (yalniz) {
            o.maddeler << s("Ürün ") + pazaryeri_.ad +
                              s("'da zaten kayıtlı: yeni ürün açılmaz, yalnız eşleme kaydedilir.");
        } else {
            o.maddeler << s("Ürün ") + pazaryeri_.ad + s("'a CANLI gönderilir (satış fiyatı ") +
                              crPara(fiyat) + s(", ") + QString::number(secili) + s(" görsel).");
            if (platform_ == u"ty")
                o.maddeler << s("Trendyol onay sürecine alınır; sonuç ~20 sn beklenir.");
        }
        o.maddeler << s("Başarıda SSY eşlemesi kurulur.");
        auto soru = onay_(std::move(o));
        // The window can be closed while the question is open, so it is tested before a member is
        // used. A no leaves the form and the last message as they were.
        const bool evet = co_await std::move(soru);
        if (!ben || !evet)
            co_return;
    }
    sonucSatiri_.clear();
    SgKaydi::Yazma yazma;
    // The flow still holds the open body and repeats it itself. If it holds none, the branch below
    // sends the form again under kimlik_, which an open outcome leaves unchanged.
    if (yeniden && akis_->asama() == YazmaAsamasi::belirsiz) {
        // The body that went out, under its id: the form did not change meanwhile.
        yazma = [akis = akis_] {
            return akis->tekrarDene();
        };
    } else {
        // Made once, so the body the flow records and the body its sender posts are the same.
        const Json g = formJson(govde());
        const SsYazmaAkisi::Gonderim gonderim = gonderimYap(&ssyGonderIstemciProvider(oturum_), g);
        yazma = [akis = akis_, g, kimlik = kimlik_, gonderim] {
            return akis->yazKimlikle(g, kimlik, gonderim);
        };
    }
    // The flow has no read-back: the open send waits for the user ("Yeniden dene", "gönderildi
    // say"); the outcome is drawn in the body's own box.
    SgKaydi::Ayar ayar{
        .akis = akis_, .hemenOku = false, .reddet = [](const QString &, const std::optional<EtHata> &) {
        }};
    QCoro::Task<SgKaydi::Sonuc> kayit = SgKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const SgKaydi::Sonuc k = co_await std::move(kayit);
    if (!ben || k.gonderilmedi)
        co_return;
    // An earlier send is still in progress, so this one did not go out; the id and the form stay
    // for the next try.
    if (!k.durumHatasi.isEmpty()) {
        sonucSatiri_ = s("Önceki gönderim sürüyor; sonucu gelince tekrar deneyin.");
        ciz();
        co_return;
    }
    co_await akisSonucu(k.sonuc, k.hata, k.belirsiz);
}

QCoro::Task<> SsyGonderPenceresi::akisSonucu(std::optional<Json> sonuc, std::optional<EtHata> h, bool acik) {
    // Turns the flow's outcome into the window's state. An answer settles the send even if it says
    // no; an error is either open or a refusal; with neither, the flow's own open mark decides.
    // Settling sets tekrar_ to false and so unfreezes the form.
    QPointer<SsyGonderPenceresi> ben = this;
    if (sonuc) {
        tekrar_ = false;
        sonucaGore(jsonSonuc(*sonuc));
        co_return;
    }
    if (h) {
        // The flow's mark or the send rule is enough for open, so an error that either of them
        // doubts is not shown as a refusal.
        hatayaGore(*h, acik || sgBelirsiz(*h));
    } else {
        tekrar_ = acik;
        sonucSatiri_ = acik ? ModulHatasi::kBelirsiz + kBelirsizEki : EtHata::kTamamlanamadi;
        ciz();
    }
    // A refusal leaves the flow empty for the next id.
    if (!tekrar_ && ben && akis_->asama() == YazmaAsamasi::hata) {
        auto b = akis_->birak();
        co_await std::move(b);
    }
}

void SsyGonderPenceresi::sonucaGore(const SgSonuc &s_) {
    if (s_.basarili) {
        Q_EMIT bitti(s_);
        return;
    }
    // The old id belongs to a request that has its answer. The corrected form is a new request and
    // needs an id of its own.
    kimlik_ = sgIstekKimligi();
    sonucSatiri_ = s_.mesaj.isEmpty() ? s("Gönderilemedi.") : s_.mesaj;
    ciz();
}

void SsyGonderPenceresi::hatayaGore(const EtHata &h, bool belirsiz) {
    // An open outcome keeps kimlik_, so that the retry asks about the same send; a refusal draws a
    // new id for the next one.
    tekrar_ = belirsiz;
    if (belirsiz) {
        sonucSatiri_ = h.message() + kBelirsizEki;
    } else {
        kimlik_ = sgIstekKimligi();
        sonucSatiri_ = h.message();
    }
    ciz();
}

QCoro::Task<> SsyGonderPenceresi::kaydedildiSay() {
    // Valid just for an open send that is not being retried at this moment; otherwise there is
    // nothing to settle by hand.
    if (!tekrar_ || gonderiyor())
        co_return;
    QPointer<SsyGonderPenceresi> ben = this;
    // The flow is settled first and the window reports afterwards: bitti closes the dialog, and an
    // unsettled record would bring the send back the next time the product is opened.
    auto g = akis_->kaydedildiSay();
    co_await std::move(g);
    if (!ben)
        co_return;
    tekrar_ = false;
    // Reported as a success with a message of its own. The mapping fields keep their defaults,
    // because no answer from the server stands behind this result.
    Q_EMIT bitti(SgSonuc{.basarili = true, .mesaj = s("Gönderim kaydedildi sayıldı.")});
}

} // namespace tarvix
