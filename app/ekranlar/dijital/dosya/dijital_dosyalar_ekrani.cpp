/*
 * Shows the archive of files and links as a filtered list of cards and runs the actions on them:
 * open, copy, delete and add. The screen subscribes to the file provider with its client and
 * category; each state change leads to ciz(), which discards the drawn content and builds it anew
 * from the last data held in son_. The card grid is a painted widget that finds clicks by geometry
 * and hands the record back through callbacks. Opening, deleting and adding are coroutines, so
 * they hold the screen by QPointer and ask for a reload instead of editing the list.
 */
#include "app/ekranlar/dijital/dosya/dijital_dosyalar_ekrani.h"

#include "app/core/duz_metin.h"
#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_duzen.h"
#include "app/ekranlar/dijital/dj_onceki_turler.h"
#include "app/ekranlar/dijital/dj_onceki_yazmalar.h"
#include "app/ekranlar/dijital/dj_gorsel.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_hata_kutusu.h"
#include "app/ekranlar/dijital/dj_izgara.h"
#include "app/ekranlar/dijital/dj_musteri_gerekli.h"
#include "app/ekranlar/dijital/dj_satir_yazimi.h"
#include "app/ekranlar/dijital/dj_yetkili_dugme.h"
#include "app/ekranlar/dijital/dosya/dijital_dosya_ekle_penceresi.h"
#include "app/ekranlar/dijital/dosya/dj_dosya_adayi.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_dosya_adi.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <nlohmann/json.hpp>

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// Data older than this has a file's signed address re-read before it is opened (the server's
// addresses hold for six hours).
constexpr qint64 kTazeSaniye = 5 * 3600;
// The longest wait for one state change of the provider. ac() waits at most four times, so an open
// can be held up for 80 seconds before it goes on with the address it has.
constexpr std::chrono::seconds kBekleme{20};

// Takes the name on the record first, then the dictionary's label for the code, then the bare
// code, so a category missing from the dictionary still shows something.
QString kategoriEtiketi(const DjDosya &d, const DjSozluk &kategoriler) {
    if (!d.kategoriAd.isEmpty())
        return d.kategoriAd;
    const QString e = djEtiket(kategoriler, d.dosyaKategorisi);
    return e.isEmpty() ? d.dosyaKategorisi : e;
}

// The archive's cards, drawn by one widget in the module's grid (230 wide at least, 12 apart):
// only the rows in view are painted, and an image file's thumbnail is asked for through the
// tokenless client when its card is first painted, so an archive of thousands costs what is seen.
// A card: the category tile (10 % of its colour, or the thumbnail), the name in bold (its whole
// text as the tooltip), the category and client, the day, uploader and size; under them "Aç" or
// "Bağlantıyı aç", the copy button and, with the right, the delete button or a spinner while the
// record is being deleted (the card then at 50 %).
class DosyaIzgarasi : public QWidget {
public:
    // Painting, hit testing and the height all count in these numbers: a row takes 104 + 12 = 116
    // pixels.
    static constexpr int kEnAz = 230, kAra = 12, kYukseklik = 104;

    // Set by the screen after construction. An unset one is skipped on a click.
    std::function<void(const DjDosya &)> ac, kopyala, sil;

    // siliniyor is a snapshot: when a delete starts or ends, the screen builds a new grid with a
    // new set. onbellek is borrowed from the screen and must outlive the grid; as it stays when
    // grids are replaced, thumbnails already loaded are not requested again.
    DosyaIzgarasi(Kapsayici &oturum, QList<DjDosya> dosyalar, DjSozluk kategoriler, QSet<qint64> siliniyor,
                  bool silebilir, QHash<QString, QPixmap> *onbellek, QWidget *ust)
        : QWidget(ust), oturum_(oturum), dosyalar_(std::move(dosyalar)), kategoriler_(std::move(kategoriler)),
          siliniyor_(std::move(siliniyor)), silebilir_(silebilir), onbellek_(onbellek),
          donus_(new QTimer(this)) {
        setObjectName(QStringLiteral("dosyaIzgarasi"));
        // Without tracking, move events come only while a button is held, and the hover effects
        // would not show.
        setMouseTracking(true);
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
        // 30 degrees every 60 ms make a full turn in 720 ms.
        donus_->setInterval(60);
        connect(donus_, &QTimer::timeout, this, [this] {
            aci_ = std::fmod(aci_ + 30, 360);
            update();
        });
        // The timer repaints the whole widget, so it runs only when a record is being deleted. It
        // needs no stop, since the end of the delete brings a new grid.
        if (!siliniyor_.isEmpty())
            donus_->start();
    }
    int kartSayisi() const { return int(dosyalar_.size()); }
    bool hasHeightForWidth() const override { return true; }
    // Rounds the rows up and drops the gap below the last one. Seven cards in four columns give (7
    // + 3) / 4 = 2 rows and 2 * 116 - 12 = 220 pixels; with no cards the -12 is raised to 0.
    int heightForWidth(int w) const override {
        const int n = int(dosyalar_.size());
        const int s = DjIzgara::sutunSayisi(w, kEnAz, kAra, n);
        const int satir = (n + s - 1) / std::max(1, s);
        return std::max(0, satir * (kYukseklik + kAra) - kAra);
    }
    QSize sizeHint() const override { return {1000, heightForWidth(1000)}; }

protected:
    void paintEvent(QPaintEvent *olay) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int n = int(dosyalar_.size());
        const int s = DjIzgara::sutunSayisi(width(), kEnAz, kAra, n);
        // Turns the dirty rectangle into row numbers: one from y = 300 to y = 650 covers rows 300
        // / 116 = 2 to 650 / 116 = 5. The test against n below skips the empty places of the last
        // row.
        const int ilk = std::max(0, olay->rect().top() / (kYukseklik + kAra));
        const int son = olay->rect().bottom() / (kYukseklik + kAra);
        for (int satir = ilk; satir <= son; ++satir)
            for (int k = 0; k < s; ++k) {
                const int i = satir * s + k;
                if (i < n)
                    ciz(p, i, kart(i));
            }
    }
    // Shows the hand only over a part that can act now, so a card being deleted or a record with
    // no address keeps the arrow.
    void mouseMoveEvent(QMouseEvent *olay) override {
        const auto [i, parca] = bul(olay->position().toPoint());
        const bool el = i >= 0 && parca > 0 && eylemVar(i, parca);
        setCursor(el ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Moves come for every few pixels; a repaint is needed only when the card or the part
        // under the pointer changes.
        if (i != uzerinde_ || parca != uzerindeParca_) {
            uzerinde_ = i;
            uzerindeParca_ = parca;
            update();
        }
    }
    void leaveEvent(QEvent *) override {
        // Clearing the card is enough, as ciz() looks at the part only for the card under the
        // pointer.
        uzerinde_ = -1;
        update();
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() != Qt::LeftButton)
            return;
        const auto [i, parca] = bul(olay->position().toPoint());
        // Part 0 (bare card) and part 4 (the name) fail eylemVar() too, so the choice below sees
        // 1, 2 or 3.
        if (i < 0 || !eylemVar(i, parca))
            return;
        // A copy, because the list belongs to this grid and the action may lead to the grid being
        // replaced.
        const DjDosya d = dosyalar_[i];
        const auto eylem = parca == 1 ? ac : parca == 2 ? kopyala : sil;
        // The action runs from the event loop, after this handler has returned, since it can make
        // the screen discard this widget. With the grid as the timer's context, a grid destroyed
        // before then drops the click.
        if (eylem)
            QTimer::singleShot(0, this, [eylem, d] { eylem(d); });
    }
    // Tooltips differ by part of the card, so they are worked out at the pointer's position and
    // not set on the widget.
    bool event(QEvent *olay) override {
        if (olay->type() == QEvent::ToolTip) {
            auto *e = static_cast<QHelpEvent *>(olay);
            const auto [i, parca] = bul(e->pos());
            QString ipucu;
            if (i >= 0) {
                const DjDosya &d = dosyalar_[i];
                if (parca == 2)
                    ipucu = QStringLiteral("Bağlantıyı kopyala");
                else if (parca == 3)
                    ipucu = d.isLink ? QStringLiteral("Bağlantıyı sil") : QStringLiteral("Dosyayı sil");
                else if (parca == 4)
                    ipucu = duzIpucu(gorunenAd(d.dosyaAdi));
            }
            // Hides the tip of the part the pointer came from when the new place has none.
            if (ipucu.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(e->globalPos(), ipucu, this);
            return true;
        }
        return QWidget::event(olay);
    }

private:
    // The card's place in widget coordinates. At 1000 wide with four columns a card is (1000 - 36)
    // / 4 = 241 wide, so card 5 is in column 1, row 1, at x = 253, y = 116.
    QRect kart(int i) const {
        const int n = int(dosyalar_.size());
        const int s = DjIzgara::sutunSayisi(width(), kEnAz, kAra, n);
        const int w = (width() - (s - 1) * kAra) / std::max(1, s);
        return QRect((i % s) * (w + kAra), (i / s) * (kYukseklik + kAra), w, kYukseklik);
    }
    // The controls of a card: 1 open, 2 copy, 3 delete, 4 the name.
    QRect parcaAlani(const QRect &r, const DjDosya &d, int parca) const {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. For a card at y = 0
        // it is 103, which puts the 28-pixel buttons at 66 to 93 and leaves 10 pixels below them.
        const int alt = r.bottom() - 10 - 28 + 1;
        switch (parca) {
        case 1:
            return QRect(r.left() + 12, alt, d.isLink ? 132 : 52, 28);
        case 2:
            // With the delete button shown, copy moves left by 34 pixels, the button's 30 and a
            // gap of 4; without it, copy takes the place at the right edge.
            return QRect(r.right() - 12 - (silebilir_ ? 64 : 30) + 1, alt, 30, 28);
        case 3:
            return QRect(r.right() - 12 - 30 + 1, alt, 30, 28);
        case 4:
            // 62 is the left margin of 12, the 40-pixel tile and a gap of 10; 74 adds the right
            // margin. ciz() draws the name with the same numbers, and the two must change
            // together.
            return QRect(r.left() + 62, r.top() + 12, r.width() - 74, 16);
        }
        return {};
    }
    // Gives the card and part at a point: {i, 0} on a card but on none of its parts, {-1, 0} in a
    // gap or past the last card.
    std::pair<int, int> bul(const QPoint &n) const {
        for (int i = 0; i < dosyalar_.size(); ++i) {
            const QRect r = kart(i);
            if (!r.contains(n))
                continue;
            for (int parca = 1; parca <= 4; ++parca) {
                // Copy and delete are passed over under the same conditions in which ciz() leaves
                // them out, so an undrawn button gives neither a click nor a tooltip.
                if ((parca == 2 && djAcilacakUrl(dosyalar_[i]).isEmpty()) || (parca == 3 && !silebilir_))
                    continue;
                if (parcaAlani(r, dosyalar_[i], parca).contains(n))
                    return {i, parca};
            }
            return {i, 0};
        }
        return {-1, 0};
    }
    // The one rule for whether a part can act, used by the cursor, the click and the icon colours.
    // While the record is being deleted nothing on its card acts. i must be a valid index.
    bool eylemVar(int i, int parca) const {
        const DjDosya &d = dosyalar_[i];
        if (siliniyor_.contains(d.id))
            return false;
        if (parca == 1 || parca == 2)
            return !djAcilacakUrl(d).isEmpty();
        return parca == 3 && silebilir_;
    }
    void ciz(QPainter &p, int i, const QRect &r) {
        const DjDosya &d = dosyalar_[i];
        const bool mesgul = siliniyor_.contains(d.id);
        p.save();
        p.setOpacity(mesgul ? 0.5 : 1);
        p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
        p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
        // The half-pixel inset puts the one-pixel pen on pixel centres and keeps the border inside
        // the card.
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        // The tile.
        const QString kod = d.isLink ? djLinkKategorisi() : d.dosyaKategorisi;
        const QColor renk = djKategoriRengi(kod);
        const QRectF karo(r.left() + 12, r.top() + 12, 40, 40);
        QColor zemin = renk;
        zemin.setAlphaF(0.10);
        p.setPen(Qt::NoPen);
        p.setBrush(zemin);
        p.drawRoundedRect(karo, 10, 10);
        bool resimVar = false;
        if (!d.isLink && djGorselUzanti(djUzanti(d.dosyaAdi)) && djGorselAdresi(d.adres)) {
            // An entry has three states: absent means not asked for yet, a null pixmap means asked
            // and not arrived or failed, and a filled one is drawn. Painting happens often, so
            // without the null entry each repaint would send another request.
            const auto it = onbellek_->constFind(d.adres);
            if (it != onbellek_->constEnd() && !it->isNull()) {
                QPainterPath yol;
                yol.addRoundedRect(karo, 10, 10);
                p.save();
                p.setClipPath(yol);
                p.drawPixmap(karo.toRect(), *it);
                p.restore();
                resimVar = true;
            } else if (it == onbellek_->constEnd()) {
                onbellek_->insert(d.adres, QPixmap()); // asked once
                const QString adres = d.adres;
                QHash<QString, QPixmap> *onbellek = onbellek_;
                djGorselGetir(oturum_, adres, this, [this, adres, onbellek](const QImage &resim) {
                    // A failed image leaves the null entry in place: the category icon stays, and
                    // the same address is not asked for again while the cache lives.
                    if (resim.isNull())
                        return;
                    onbellek->insert(adres,
                                     QPixmap::fromImage(resim.scaled(80, 80, Qt::KeepAspectRatioByExpanding,
                                                                     Qt::SmoothTransformation)));
                    update();
                });
            }
        }
        // Also what shows while a thumbnail is on its way; its arrival calls for a repaint.
        if (!resimVar)
            ikonCiz(p, karo, d.isLink ? Ikon{0xf0c1} : djKategoriIkonu(kod), 16, renk);
        // The three lines.
        const qreal x = r.left() + 62, w = r.width() - 74;
        QFont f = font();
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor::fromRgba(Tema::Palet::gri900));
        const QString ad = d.dosyaAdi.isEmpty() ? QStringLiteral("(adsız)") : d.dosyaAdi;
        p.drawText(QRectF(x, r.top() + 12, w, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   dpxDosyaAdiKes(QFontMetrics(f), ad, int(w)));
        f.setBold(false);
        f.setPixelSize(12);
        p.setFont(f);
        QString ikinci = gorunenAd(kategoriEtiketi(d, kategoriler_));
        if (!d.cariAdi.isEmpty())
            ikinci += QStringLiteral(" · ") + gorunenAd(d.cariAdi);
        const QFontMetrics fm(f);
        p.setPen(QColor::fromRgba(Tema::Palet::gri600));
        p.drawText(QRectF(x, r.top() + 29, w, 15), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(ikinci, Qt::ElideRight, int(w)));
        QString ucuncu = djDosyaGunu(d.createdAt);
        if (const QString y = gorunenAd(djYukleyen(d)); !y.isEmpty())
            ucuncu += QStringLiteral(" · ") + y;
        if (const QString b = d.boyutMetni(); !b.isEmpty())
            ucuncu += QStringLiteral(" · ") + b;
        f.setPixelSize(11);
        p.setFont(f);
        p.setPen(QColor::fromRgba(Tema::Palet::gri500));
        p.drawText(QRectF(x, r.top() + 45, w, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(f).elidedText(ucuncu, Qt::ElideRight, int(w)));
        // The controls.
        const bool acilir = !djAcilacakUrl(d).isEmpty() && !mesgul;
        // This local hides the callback of the same name for the rest of the method.
        const QRect ac = parcaAlani(r, d, 1);
        const bool uzerinde = i == uzerinde_;
        p.setPen(QPen(QColor::fromRgba(uzerinde && uzerindeParca_ == 1 && acilir ? Tema::Palet::gri400
                                                                                 : Tema::Palet::gri300),
                      1));
        p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
        p.drawRoundedRect(QRectF(ac).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        // The open button stays drawn when it cannot act, with grey text and icon, unlike copy,
        // which is left out when there is no address.
        const QColor yazi = QColor::fromRgba(acilir ? Tema::Palet::gri800 : Tema::Palet::gri400);
        ikonCiz(p, QRectF(ac.left() + 8, ac.top(), 14, ac.height()), Ikon{0xf35d}, 11, yazi);
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(yazi);
        p.drawText(QRectF(ac.left() + 26, ac.top(), ac.width() - 30, ac.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   d.isLink ? QStringLiteral("Bağlantıyı aç") : QStringLiteral("Aç"));
        // Draws an icon button by eylemVar(), so its colour and hover background agree with what a
        // click would do.
        const auto ikonDugme = [&](int parca, Ikon ikon, QRgb etkinRenk) {
            const QRect a = parcaAlani(r, d, parca);
            const bool etkin = eylemVar(i, parca);
            if (uzerinde && uzerindeParca_ == parca && etkin) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor::fromRgba(Tema::Palet::gri100));
                p.drawRoundedRect(QRectF(a), 8, 8);
            }
            ikonCiz(p, QRectF(a), ikon, 12, QColor::fromRgba(etkin ? etkinRenk : Tema::Palet::gri300));
        };
        if (!djAcilacakUrl(d).isEmpty())
            ikonDugme(2, Ikon{0xf0c5}, Tema::Palet::gri600);
        if (silebilir_) {
            if (mesgul) {
                const QRect a = parcaAlani(r, d, 3);
                p.save();
                // Lifts the card's 50 % so that the spinner is painted at full strength; the inner
                // save and restore keep this and the rotation from the rest of the card.
                p.setOpacity(1);
                // The origin goes to the button's centre first, because rotate() turns around the
                // origin; the icon is then drawn from -7 to 7 around it.
                p.translate(QRectF(a).center());
                p.rotate(aci_);
                ikonCiz(p, QRectF(-7, -7, 14, 14), Ikon{0xf110}, 12,
                        QColor::fromRgba(Tema::Palet::kirmizi600));
                p.restore();
            } else {
                ikonDugme(3, Ikon{0xf2ed}, Tema::Palet::kirmizi600);
            }
        }
        p.restore();
    }

    Kapsayici &oturum_;
    QList<DjDosya> dosyalar_;
    DjSozluk kategoriler_;
    QSet<qint64> siliniyor_;
    bool silebilir_;
    QHash<QString, QPixmap> *onbellek_;
    QTimer *donus_;
    qreal aci_ = 0;
    int uzerinde_ = -1;
    // The part number as bul() gives it; it counts only together with uzerinde_.
    int uzerindeParca_ = 0;
};

} // namespace

// A negative client id becomes 0, which means all clients. izle() must come last: it draws at
// once, and ciz() uses both the add button and the box of earlier uploads.
DijitalDosyalarEkrani::DijitalDosyalarEkrani(Kapsayici &oturum, qint64 cariId, QWidget *ust)
    : DjListeEkrani(ust), oturum_(oturum), cariId_(qMax<qint64>(0, cariId)),
      yetki_(dijitalYetkiProvider(oturum).izle(0)), mesguller_(new SatirMesgulleri(this)),
      simdi_([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("DijitalDosyalarEkrani"));
    connect(mesguller_, &SatirMesgulleri::degisti, this, &DijitalDosyalarEkrani::ciz);
    const QPointer<DijitalDosyalarEkrani> ben(this);
    ekleDugmesi_ = new DjYetkiliDugme(oturum_, QStringLiteral("edit"),
                                      {.etiket = QStringLiteral("Dosya / Link Ekle"),
                                       .simge = Ikon{0x2b},
                                       .birincil = true,
                                       .eylem = [ben] {
                                           if (ben)
                                               ben->ekle();
                                       }});
    ekleDugmesi_->setObjectName(QStringLiteral("dosyaEkle"));
    baslikKoy(new DijitalBaslik(oturum_, QStringLiteral("dosyalar"), {ekleDugmesi_}));
    tazelemeAyarla([this] { tazele(); });
    // An upload an earlier run left open shows here, over the archive it would be in.
    oncekiler_ = new DjOncekiYazmalar(oturum_, djOncekiYuklemeler());
    ustuneEkle(oncekiler_);
    connect(oncekiler_, &DjOncekiYazmalar::kaydedildi, this, &DijitalDosyalarEkrani::tazele);
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalDosyalarEkrani::ciz);
    izle();
}

DijitalDosyalarEkrani::~DijitalDosyalarEkrani() = default;

bool DijitalDosyalarEkrani::siliniyor(qint64 id) const {
    // The busy set is keyed by the id as decimal text, the form sil() registers it in.
    return mesguller_->mesgul(id);
}

void DijitalDosyalarEkrani::keyPressEvent(QKeyEvent *olay) {
    // Plain F5 reloads and stops here; with a modifier, as in Ctrl+F5, the key goes on to the base
    // class.
    if (olay->key() == Qt::Key_F5 && olay->modifiers() == Qt::NoModifier) {
        tazele();
        return;
    }
    DpxListeEkrani::keyPressEvent(olay);
}

// True when the current filter has data of its own. son_ may still hold the list of the filter
// before it.
bool DijitalDosyalarEkrani::kendiVerisi() const {
    return izleme_.gecerli() && izleme_.durum().deger.has_value();
}

// Subscribes to the data of the current client and category pair. It has to be called after either
// changes, or the screen would keep following the old pair.
void DijitalDosyalarEkrani::izle() {
    if (izleme_.gecerli())
        disconnect(&izleme_.sinyal(), nullptr, this, nullptr);
    izleme_ = dijitalDosyaProvider(oturum_).izle({cariId_, kategori_});
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalDosyalarEkrani::ciz);
    // Draws without waiting for a signal, so that the filter bar and whatever the new pair already
    // holds show at once.
    ciz();
}

// Only asks the provider to read again. The drawing follows from its change signal.
void DijitalDosyalarEkrani::tazele() {
    dijitalDosyaProvider(oturum_).yenile();
}

void DijitalDosyalarEkrani::cariSec(qint64 cariId) {
    // Brought into range before the comparison, so -1 while all clients are shown counts as no
    // change.
    cariId = qMax<qint64>(0, cariId);
    if (cariId == cariId_)
        return;
    cariId_ = cariId;
    izle();
}

void DijitalDosyalarEkrani::kategoriSec(const QString &kategori) {
    if (kategori == kategori_)
        return;
    kategori_ = kategori;
    izle();
}

// Clears both values before one izle(). Going through cariSec() and kategoriSec() would subscribe
// to a half-cleared filter in between.
void DijitalDosyalarEkrani::suzgeciTemizle() {
    cariId_ = 0;
    kategori_.clear();
    izle();
}

// Redraws from the subscription's state. With no data so far there is only the status card; after
// that the last data stays on screen through reloads, filter changes and errors.
void DijitalDosyalarEkrani::ciz() {
    const SaglayiciDurumu<DjDosyaVerisi> &d = izleme_.durum();
    if (d.deger)
        son_ = d.deger;
    if (d.deger && !d.yukleniyor) {
        // The archive's first read reads back the earlier run's open uploads (once).
        QCoro::Task<> okuma = oncekiler_->oku();
        // A QCoro task runs from the call on and is not cancelled when its handle goes, so the
        // read continues without holding up the drawing.
        Q_UNUSED(okuma);
    }
    yenileniyorAyarla(d.yukleniyor && son_.has_value());
    ekleDugmesi_->setEnabled(son_.has_value());
    // The old content may hold the very control that led here, for a choice in a selector reaches
    // ciz() through izle(). It is hidden now and freed by the event loop later; deleting it here
    // would destroy a widget whose handler is still running.
    if (icerik_) {
        icerik_->hide();
        icerik_->deleteLater();
        icerik_ = nullptr;
    }
    if (durumKarti_) {
        durumKarti_->hide();
        durumKarti_->deleteLater();
        durumKarti_ = nullptr;
    }
    // An error counts only once loading has ended, so a retry takes the message away until its own
    // result is in.
    const std::exception_ptr hata = d.hata && !d.yukleniyor ? d.hata : nullptr;
    if (!son_) {
        durumKarti_ = new DjDurumKarti(hata, [this] { tazele(); });
        durumKarti_->setObjectName(QStringLiteral("dosyaDurumKarti"));
        ustuneEkle(durumKarti_);
        return;
    }
    icerik_ = kartlar(*son_, d.deger.has_value(), hata);
    ustuneEkle(icerik_);
}

// Builds the whole card from v. kendi is false when v belongs to an earlier filter. The controls'
// callbacks hold the screen by QPointer.
QWidget *DijitalDosyalarEkrani::kartlar(const DjDosyaVerisi &v, bool kendi, std::exception_ptr hata) {
    const QPointer<DijitalDosyalarEkrani> ben(this);
    auto *govde = new QWidget;
    auto *dikey = dpxDikeyDuzen(govde, 12, {16, 12, 16, 16});

    // The filter bar.
    auto *suzgec = new QWidget(govde);
    suzgec->setObjectName(QStringLiteral("dosyaSuzgecleri"));
    auto *sy = dpxYatayDuzen(suzgec, 10);
    QList<DpxSecenek<qint64>> cariler{{0, QStringLiteral("Tüm müşteriler")}};
    // A chosen client missing from the list gets an entry of its own, such as "Müşteri #42", so
    // that the selector has an option for its current value.
    if (cariId_ > 0 && std::none_of(v.cariler.cbegin(), v.cariler.cend(),
                                    [this](const DjDosyaCarisi &c) { return c.id == cariId_; }))
        cariler.append({cariId_, QStringLiteral("Müşteri #%1").arg(cariId_)});
    for (const DjDosyaCarisi &c : v.cariler)
        cariler.append({c.id, c.ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(c.id) : c.ad});
    auto *cs = new DpxSecici<qint64>(cariId_, cariler, [ben](const qint64 &id) {
        if (ben)
            ben->cariSec(id);
    });
    cs->setObjectName(QStringLiteral("cariSuzgeci"));
    cs->setFixedWidth(260);
    sy->addWidget(cs);
    QList<DpxSecenek<QString>> kategoriler{{QString(), QStringLiteral("Tüm kategoriler")}};
    for (const auto &[kod, ad] : v.kategoriler)
        kategoriler.append({kod, ad});
    auto *ks = new DpxSecici<QString>(kategori_, kategoriler, [ben](const QString &k) {
        if (ben)
            ben->kategoriSec(k);
    });
    ks->setObjectName(QStringLiteral("kategoriSuzgeci"));
    ks->setFixedWidth(220);
    sy->addWidget(ks);
    if (cariId_ > 0 || !kategori_.isEmpty()) {
        auto *t = new DpxBaglanti(QStringLiteral("Süzgeci temizle"), [ben] {
            if (ben)
                ben->suzgeciTemizle();
        });
        t->setObjectName(QStringLiteral("suzgeciTemizle"));
        sy->addWidget(t);
    }
    sy->addStretch(1);
    dikey->addWidget(suzgec);

    if (hata) {
        auto *bant = new QFrame(govde);
        bant->setObjectName(QStringLiteral("hataBandi"));
        bant->setStyleSheet(
            djStil(QStringLiteral("#hataBandi{background:%1;border:1px solid %2;border-radius:10px;}"))
                .arg(Tema::stilRengi(Tema::Palet::kirmizi50), Tema::stilRengi(Tema::Palet::kirmizi200)));
        auto *by = dpxYatayDuzen(bant, -1, {12, 8, 12, 8});
        by->addWidget(new IkonEtiketi(Ikon{0xf071}, 13, QColor::fromRgba(Tema::Palet::kirmizi600), bant));
        auto *m = new QLabel(djHataMetni(hata), bant);
        m->setTextFormat(Qt::PlainText);
        m->setWordWrap(true);
        m->setStyleSheet(djStil(QStringLiteral("color:{kirmizi600};background:transparent;")));
        by->addWidget(m, 1);
        auto *tekrar = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .eylem = [ben] {
                                         if (ben)
                                             ben->tazele();
                                     }});
        tekrar->setObjectName(QStringLiteral("tekrarDene"));
        by->addWidget(tekrar);
        dikey->addWidget(bant);
    }

    // Three cases: own data shows in full, even under an error band; another filter's data shows
    // faded while the new one loads; if that load fails, the list is left out, since it would not
    // match the filter.
    if (kendi || !hata) {
        QWidget *liste = nullptr;
        if (v.liste.dosyalar.isEmpty()) {
            liste = new DpxBos(
                Ikon{0xf07b},
                cariId_ > 0 || !kategori_.isEmpty()
                    ? QStringLiteral("Bu süzgeçle eşleşen dosya yok.")
                    : QStringLiteral("Henüz dosya eklenmemiş.\n\"Dosya / Link Ekle\" ile ilk dosyayı "
                                     "yükleyin."));
            liste->setObjectName(QStringLiteral("dosyaBos"));
        } else {
            QSet<qint64> siliniyor;
            // Turns the text keys back into record ids for the grid.
            for (const QString &k : mesguller_->anahtarlar())
                siliniyor.insert(k.toLongLong());
            auto *izgara = new DosyaIzgarasi(oturum_, v.liste.dosyalar, v.kategoriler, siliniyor,
                                             djYetkiVar(yetki_.durum(), QStringLiteral("delete")),
                                             &kucukResimler_, nullptr);
            izgara->ac = [ben](const DjDosya &d) {
                if (ben)
                    ben->ac(d);
            };
            izgara->kopyala = [ben](const DjDosya &d) {
                if (ben)
                    ben->kopyala(d);
            };
            izgara->sil = [ben](const DjDosya &d) {
                if (ben)
                    ben->sil(d);
            };
            liste = izgara;
        }
        djSolgun(liste, kendi ? 1 : 0.55);
        dikey->addWidget(liste);
    }

    auto *kart =
        new DpxKart(new DpxKartBasligi(Ikon{0xf07b}, QColor::fromRgba(Tema::Palet::mavi600),
                                       QStringLiteral("Tasarım ve Dosya Arşivi"),
                                       QString::number(v.liste.dosyalar.size()) + QStringLiteral(" kayıt")),
                    govde);
    kart->setObjectName(QStringLiteral("dosyaArsivi"));
    return kart;
}

// Asks once for a link and twice for a file, whose deletion cannot be undone. False means the
// delete must not go on.
QCoro::Task<bool> DijitalDosyalarEkrani::sor(bool ikiKez, QString baslik, QString metin,
                                             QStringList maddeler) {
    if (onay_) {
        // If onay_ is set, it answers in place of the dialogs. The copy lives in the coroutine's
        // frame, so the function being awaited stays alive even if the screen goes meanwhile.
        auto soru = onay_;
        co_return co_await soru(ikiKez);
    }
    if (ikiKez) {
        DjTehlikeliOnay ayar{.baslik = std::move(baslik),
                             .metin = std::move(metin),
                             .maddeler = std::move(maddeler),
                             .onayEtiketi = QStringLiteral("Sil"),
                             .ikinciMetin =
                                 QStringLiteral("Dosya kalıcı olarak silinecek ve geri getirilemeyecek."),
                             .ikinciOnayEtiketi = QStringLiteral("Kalıcı sil")};
        co_return co_await djTehlikeliOnay(this, std::move(ayar));
    }
    DpxOnayAyari ayar{.metin = std::move(metin), .maddeler = std::move(maddeler), .tehlike = true};
    const QString dugme = QStringLiteral("Sil");
    co_return co_await dpxOnay(this, std::move(baslik), dugme, std::move(ayar));
}

QCoro::Task<> DijitalDosyalarEkrani::hata(QString baslik, QString metin) {
    // Passes the task on to the caller to await; this method is not a coroutine itself.
    return djHataGoster(this, hataGoster_, std::move(baslik), std::move(metin));
}

// The record is taken by value: the grid that sent it may be gone after the first wait, and a
// reference would dangle.
QCoro::Task<> DijitalDosyalarEkrani::ac(DjDosya dosya) {
    const QPointer<DijitalDosyalarEkrani> ben(this);
    QString adres = djAcilacakUrl(dosya);
    // A list read at 08:00 is 19800 seconds old at 13:30, more than the limit of 18000, and is
    // read again; at 12:59 it is 17940 and the address is used as it is. Links skip this.
    if (!dosya.isLink && son_ && son_->alinma.secsTo(simdi_()) > kTazeSaniye) {
        // A file's address is signed for a while: an old list's is read again first. A failed
        // reload keeps the first address.
        const DjDosyaSorgusu anahtar{cariId_, kategori_};
        // A subscription of its own, made before the reload: the user may change the filter during
        // the wait, and izleme_ would then follow another list.
        DijitalDosyaSaglayici::Izleme iz = dijitalDosyaProvider(oturum_).izle(anahtar);
        tazele();
        for (int i = 0; i < 4; ++i) {
            const std::optional<std::tuple<>> geldi =
                co_await qCoro(&iz.sinyal(), &SaglayiciSinyali::degisti, kBekleme);
            // The screen may have been closed during the wait, so this is checked before any
            // member is used again.
            if (!ben)
                co_return;
            // A signal can also report that loading has begun, so the loop goes on until loading
            // has ended, a wait times out or four rounds are over.
            if (!geldi || !iz.durum().yukleniyor)
                break;
        }
        // The record is looked up again by id. If it is no longer in the list, the first address
        // stays.
        if (!iz.durum().yukleniyor && !iz.durum().hata && iz.durum().deger)
            for (const DjDosya &d : iz.durum().deger->liste.dosyalar)
                if (d.id == dosya.id)
                    adres = djAcilacakUrl(d);
    }
    if (!ben)
        co_return;
    // The address is a key to the file for anyone who has it: it goes only to the browser, and
    // only as a whole http or https address.
    if (!adres.isEmpty() && djDosyaAdresiAcilir(adres)) {
        if (acici_)
            acici_(adres);
        else
            siteyiAc(adres);
        co_return;
    }
    const QString b = QStringLiteral("Dosya açılamadı");
    const QString m = QStringLiteral("Bu kaydın açılabilir bir adresi yok.");
    co_await hata(b, m);
}

// Does nothing for a record without an address; the grid offers no copy button for one either.
void DijitalDosyalarEkrani::kopyala(const DjDosya &dosya) {
    const QString adres = djAcilacakUrl(dosya);
    if (adres.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(adres);
    const QString ad = dosya.dosyaAdi.isEmpty() ? QStringLiteral("(adsız)") : gorunenAd(dosya.dosyaAdi);
    dpxBildirim(window(), QStringLiteral("Bağlantı kopyalandı"),
                {.alt = dosya.isLink ? ad : ad + QStringLiteral(" · bağlantı 6 saat geçerlidir")});
}

// Gathers the texts and callbacks for satirEylemi(), which is awaited at the end. Everything the
// callbacks need later is captured by value, since they run after the dialogs and the request.
QCoro::Task<> DijitalDosyalarEkrani::sil(DjDosya dosya) {
    const QPointer<DijitalDosyalarEkrani> ben(this);
    const QString ad = dosya.dosyaAdi.isEmpty() ? QStringLiteral("(adsız)") : gorunenAd(dosya.dosyaAdi);
    const bool ikiKez = !dosya.isLink;
    QString baslik;
    QStringList maddeler;
    if (dosya.isLink) {
        baslik = QStringLiteral("Bağlantı silinsin mi?");
        maddeler << QStringLiteral("Kayıt arşivden kaldırılır; bağlantının gösterdiği dış dosya etkilenmez.");
    } else {
        maddeler << QStringLiteral("Dosya sunucudan kalıcı olarak silinir; geri alınamaz.");
        if (!dosya.cariAdi.isEmpty())
            maddeler << QStringLiteral("Müşteri: ") + gorunenAd(dosya.cariAdi);
        maddeler << QStringLiteral("Yerel bir kopyanız yoksa önce \"Aç\" ile indirin.");
        baslik = QStringLiteral("Dosya kalıcı silinecek");
    }
    const QString metin = gorunenAd(dosya.dosyaAdi);
    // The sending callback gets the session and the client and not the screen, so it does not
    // depend on the screen still being open.
    Kapsayici *oturum = &oturum_;
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    const qint64 id = dosya.id;
    DjSatirBildirimi bildirim{.sunucununMesaji = false};
    if (!dosya.isLink)
        bildirim.alt = [](const DjKayit &r) {
            // Only a reply that has the field and denies the physical delete counts as "was not
            // there". A reply without the field says nothing about the file, and no extra line is
            // shown.
            const bool yoktu =
                r.veri.is_object() && r.veri.contains("fiziksel_silindi") && !r.fizikselSilindi();
            return yoktu ? QStringLiteral("Kayıt kaldırıldı; dosya sunucuda zaten bulunmuyordu.") : QString();
        };
    SatirEylemiAyari ayar{
        .anahtar = QString::number(id),
        .mesguller = mesguller_,
        .sor = [ben, ikiKez, baslik, metin, maddeler] { return ben->sor(ikiKez, baslik, metin, maddeler); },
        // The same delete keeps its id until it is settled, so a repeat after a lost answer is
        // the server's first one.
        .gonder =
            [oturum, istemci, id, bildirim] {
                return djSatirGonder(
                    *oturum, QStringLiteral("dosya-sil:%1").arg(id),
                    [istemci, id](QString k) { return istemci.dosyaSil(id, std::move(k)); }, bildirim);
            },
        .basarili = dosya.isLink ? QStringLiteral("Bağlantı silindi") : QStringLiteral("Dosya silindi"),
        .hataBasligi = QStringLiteral("Silinemedi"),
        .bildirimAlti = ad,
        .hataGoster = [ben](QString b, QString m) { return ben->hata(std::move(b), std::move(m)); },
        .tazele =
            [ben] {
                if (ben)
                    ben->tazele();
            }};
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    // The result is not needed here: the messages and the reload are already given in ayar.
    Q_UNUSED(s)
}

QCoro::Task<> DijitalDosyalarEkrani::ekle() {
    // Without a first read there are no clients or categories to offer; ciz() keeps the button
    // disabled in that state as well.
    if (!son_)
        co_return;
    const QPointer<DijitalDosyalarEkrani> ben(this);
    // A file must belong to a client, so with none the user is told how to get one and the dialog
    // is not opened.
    if (son_->cariler.isEmpty()) {
        const QString neden = QStringLiteral("Dosyalar bir dijital müşteriye bağlı tutulur. Müşteri "
                                             "Operasyonları ekranından profil açabilirsiniz.");
        co_await djOnceMusteriProfili(this, oturum_, neden);
        co_return;
    }
    // A copy, as a reload may replace son_ while the dialog is open.
    const DjDosyaVerisi v = *son_;
    DjDosyaEkleAyari ayar{.acildi = ekleAcildi_};
    co_await dijitalDosyaEkle(this, oturum_, v.cariler, v.kategoriler, cariId_, std::move(ayar));
    // Reloads whatever the dialog returned: an upload whose answer was lost may still have been
    // stored.
    if (ben)
        tazele();
}

} // namespace tarvix
