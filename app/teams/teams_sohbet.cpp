/*
 * Shows one conversation: a header, a pinned bar, the message list and a composer, fed by a first
 * page, a repeating poll and older pages fetched on scroll. Changes to the messages go through
 * listeyiKur, which replaces mesajlar_ and the rows in ogeler_ together and tells the model; the
 * model and the delegate read both directly. ciz then brings the parts around the list in line
 * with the state. Sends run through the write flows in akislar_, where an unanswered one stays
 * open until a retry, the member or a poll settles it. Coroutines that use the view after a wait
 * test a QPointer first.
 */
#include "app/teams/teams_sohbet.h"

#include "app/core/duz_metin.h"
#include "app/core/is_havuzlari.h"
#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_akislari.h"
#include "app/teams/teams_baloncuk.h"
#include "app/teams/teams_favori_dugmesi.h"
#include "app/teams/teams_mesaj_menu.h"
#include "app/teams/teams_ogeler.h"
#include "app/teams/teams_okunmamis.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_repository.h"

#include <nlohmann/json.hpp>

#include <QAbstractListModel>
#include <QBuffer>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QSet>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace tarvix::teams {

namespace {

using namespace Tema::Palet;

// The period of the one repeating timer, which refreshes both the newest page and the read and
// typing state.
constexpr int kYoklamaMs = 3000;
constexpr int kYaziyorMs = 2500;
constexpr int kVurguMs = 1600;
// Counted in QString's UTF-16 units, so an emoji outside the basic plane uses two of them.
constexpr int kEnFazlaMetin = 4000;
// How many older pages mesajaGit fetches in search of one message before it gives up.
constexpr int kEskiSayfaSiniri = 6;
// The pause between two turns of measuring estimated rows, about a frame at 60 Hz.
constexpr int kKareMs = 16;

// What the member had typed in each conversation when its view went (the composer is no form
// that loses input): one per session.
struct TeamsTaslaklari {
    static constexpr bool kOturumaAit = true;
    // Keyed by conversation id. The constructor takes the entry out and the destructor writes it
    // again, so a draft lives either here or in an open composer.
    QHash<qint64, QString> metinler;
};

// The picture read at its shown size, off the UI thread.
QImage resimCoz(const QByteArray &bayt) {
    // Runs on a pool thread, so it works with QImage and plain values, not with widgets or
    // pixmaps. The reader is asked for the size before the pixels are read, which lets a large
    // photo be scaled while it is decoded.
    QBuffer kaynak;
    kaynak.setData(bayt);
    kaynak.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&kaynak);
    const QSize boy = okuyucu.size();
    // The larger of the two ratios makes the picture cover the box both ways, and the cap of 1
    // keeps a small one from being enlarged. A 4000 × 3000 photo gets max(230/4000, 260/3000) ≈
    // 0.087 and is read at about 346 × 260; a 100 × 80 one stays as it is. Where the format does
    // not tell its size, the picture is read whole.
    if (boy.isValid() && !boy.isEmpty()) {
        // Scaled so that it fills 230 × 260 at most, then cropped by the row.
        const double olcek = std::min(1.0, std::max(double(MesajBalonu::kResimGenislik) / boy.width(),
                                                    double(MesajBalonu::kResimYukseklik) / boy.height()));
        okuyucu.setScaledSize(
            QSize(std::max(1, int(boy.width() * olcek)), std::max(1, int(boy.height() * olcek))));
    }
    // Bytes that are no readable picture give a null image, which resimOku reports as hatali.
    return okuyucu.read();
}

// Fetches the bytes, decodes them on the pool and hands the result to bitti on the way back. The
// caller does not wait for it, so the arguments are taken by value: a reference would dangle after
// the first suspension. Once the view is gone bitti is not called.
QCoro::Task<> resimOku(QPointer<TeamsSohbet> gorunum, Kapsayici *kapsayici, QUrl adres,
                       std::function<void(ResimDurumu, QImage)> bitti) {
    TokensizIstek istek;
    istek.adres = adres;
    // A limit on the size of the answer, so that one attachment cannot fill the memory.
    istek.enFazlaBayt = TokensizIstemci::kGorselSiniri;
    const std::optional<TokensizYanit> yanit = co_await tokensizIstemciProvider(*kapsayici).getir(istek);
    if (!gorunum)
        co_return;
    if (!yanit) {
        bitti(ResimDurumu::hatali, {});
        co_return;
    }
    const QByteArray bayt = yanit->govde;
    QImage resim = co_await QtConcurrent::run(arkaPlanHavuzu(), resimCoz, bayt);
    if (!gorunum)
        co_return;
    // The state is read before the picture is handed on: an argument moved from may be built
    // first, and a moved-from picture reads as null.
    const ResimDurumu durum = resim.isNull() ? ResimDurumu::hatali : ResimDurumu::hazir;
    bitti(durum, std::move(resim));
}

// Everything a row's height follows, compared field by field: a row is measured again only when
// one of them changes (a quote deleted or edited, a forward, a picture read, another wrapping
// width; the scroll bar's coming narrows the view but not the bubbles).
struct SohbetOlcuAnahtari {
    int sarma = 0;
    QString govde;
    std::optional<QString> duzenlenme, sabitlenme, gonderen;
    bool sistem = false, kompakt = false, gun = false, iletildi = false;
    bool alinti = false, alintiSilindi = false;
    QString alintiMetni;
    bool ek = false, ekResim = false;
    ResimDurumu resimDurumu = ResimDurumu::yukleniyor;
    QSize resim;
    MsgReceipt isaret = MsgReceipt::sent;
    // A field added above joins the comparison by itself, but olcuAnahtari has to fill it too;
    // otherwise a row whose height follows it keeps its old height.
    friend bool operator==(const SohbetOlcuAnahtari &, const SohbetOlcuAnahtari &) = default;
};

// Reduces the drawing input to what the height follows. Colour seed, highlight, today's date and
// the quoted sender's name are left out, so a highlight coming or going repaints the row without
// measuring it.
SohbetOlcuAnahtari olcuAnahtari(const MesajBalonuGirdisi &g, int genislik) {
    const TeamsMessage &m = g.mesaj;
    SohbetOlcuAnahtari a;
    a.sarma = MesajBalonu::sarmaGenisligi(!m.senderId, genislik);
    a.govde = m.body;
    a.duzenlenme = m.editedAt;
    a.sabitlenme = m.pinnedAt;
    a.gonderen = g.gonderenEtiketi;
    a.sistem = !m.senderId;
    a.kompakt = g.kompakt;
    a.gun = g.gun.has_value();
    a.iletildi = m.forwardedFromId.has_value();
    a.alinti = m.replyToId.has_value();
    // Without a reply the quote fields keep their defaults, so leftover reply data cannot make two
    // keys of equal height differ.
    if (a.alinti) {
        a.alintiSilindi = m.replyDeleted;
        a.alintiMetni = MesajBalonu::alintiMetni(m);
    }
    a.ek = m.hasAttachment();
    a.ekResim = a.ek && m.attachmentIsImage;
    a.resimDurumu = g.resimDurumu;
    a.resim = g.resim.size();
    a.isaret = g.isaret;
    return a;
}

// Whether two rows draw the same (the picture by its data, not its pixels).
bool ayniGorunum(const MesajBalonuGirdisi &a, const MesajBalonuGirdisi &b) {
    // Wider than the measuring key: colour, highlight, names and date change the drawing without
    // changing the height. bugun is filled only on rows with a day separator, so when midnight
    // passes just those rows count as different.
    return a.mesaj == b.mesaj && a.benim == b.benim && a.gonderenEtiketi == b.gonderenEtiketi &&
           a.renkTohumu == b.renkTohumu && a.isaret == b.isaret && a.kompakt == b.kompakt &&
           a.vurgulu == b.vurgulu && a.yanitGonderenAdi == b.yanitGonderenAdi &&
           a.alintiEylemi == b.alintiEylemi && a.gun == b.gun && a.bugun == b.bugun &&
           a.resimDurumu == b.resimDurumu && a.resim.cacheKey() == b.resim.cacheKey();
}

// A line of one colour (the header's rule, the upload line): painted, not styled, since a style
// sheet on a widget gives it and its polish the style-sheet style.
class SohbetCizgisi : public QWidget {
public:
    SohbetCizgisi(QRgb renk, int kalinlik, QWidget *ust) : QWidget(ust), renk_(renk) {
        // Promises Qt that the paint event covers the whole widget, so no background is drawn
        // first. It holds while fillRect takes the full rect and the colour is opaque; a
        // translucent colour would show whatever was in the buffer.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedHeight(kalinlik);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor::fromRgba(renk_)); }

private:
    QRgb renk_;
};

// A row's bubble laid out for a width, kept for its paints and hit tests.
struct SohbetCizimi {
    int genislik = 0;
    // Empty only from the moment cizim inserts the entry until it lays the bubble out a few lines
    // later.
    std::optional<MesajBalonu> balon;
};

} // namespace

// The rows of the list: one per shown message, read from the view's state.
class SohbetModeli : public QAbstractListModel {
public:
    explicit SohbetModeli(TeamsSohbet *v) : QAbstractListModel(v), v_(v) {}
    int rowCount(const QModelIndex &ust = {}) const override {
        return ust.isValid() ? 0 : int(v_->ogeler_.size());
    }
    QVariant data(const QModelIndex &i, int rol) const override {
        if (!i.isValid() || i.row() >= v_->ogeler_.size())
            return {};
        // ogeler_ holds positions in mesajlar_, not messages. The two must be replaced together,
        // or a stale indeks reads another message or runs past the end.
        const TeamsMessage &m = v_->mesajlar_.at(v_->ogeler_.at(i.row()).indeks);
        if (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)
            return m.body;
        // The id is what capayiKoru and eskileriYukle remember of the top row, since its row
        // number changes when older messages come in above it.
        if (rol == Qt::UserRole)
            return m.id;
        return {};
    }
    using QAbstractListModel::beginInsertRows;
    using QAbstractListModel::beginResetModel;
    using QAbstractListModel::endInsertRows;
    using QAbstractListModel::endResetModel;
    // Names no roles, so the whole row counts as changed. Call it after the view's state holds the
    // new values, because the delegate reads them from there.
    void satirDegisti(int satir) { Q_EMIT dataChanged(index(satir), index(satir)); }

private:
    TeamsSohbet *v_;
};

// Measures and paints each row through MesajBalonu; a row's height is kept while its look and
// the width stay the same, so scrolling costs only the paint.
class SohbetCizici : public QStyledItemDelegate {
public:
    explicit SohbetCizici(TeamsSohbet *v) : QStyledItemDelegate(v), v_(v) {}

    // Gathers what a bubble needs from the view's state as it is now and keeps nothing. That is
    // why a new read state shows after a mere repaint: cizim compares this fresh input with the
    // one its bubble was laid out from.
    MesajBalonuGirdisi girdi(int satir) const {
        const SohbetOgesi &o = v_->ogeler_.at(satir);
        const TeamsMessage &m = v_->mesajlar_.at(o.indeks);
        MesajBalonuGirdisi g;
        g.mesaj = m;
        // A system message has no senderId, so it is not one's own and gets no name label either.
        g.benim = m.senderId && *m.senderId == v_->benim_;
        // In a group the name stands over the first row of a run by somebody else; rows with devam
        // set leave it out. A sender missing from adlar_ gets the general word instead of an empty
        // label.
        if (v_->hedef_.isGroup && !o.devam && !g.benim && m.senderId)
            g.gonderenEtiketi = v_->adlar_.value(*m.senderId, QStringLiteral("Kullanıcı"));
        g.renkTohumu = m.senderId.value_or(0);
        g.isaret = teslimIsareti(m.id, v_->durum_);
        // A row that continues a run is compact unless it quotes another message.
        g.kompakt = o.devam && !m.replyToId;
        g.vurgulu = v_->vurgulu_ == m.id;
        g.yanitGonderenAdi = v_->ad(m.replySenderId);
        g.alintiEylemi = m.replyToId.has_value();
        g.gun = o.yeniGun;
        // Only a day separator reads today, and reading the clock asks for the time zone again:
        // every row measured or painted would pay for it.
        if (g.gun)
            g.bugun = v_->saat_.simdi().date();
        // A picture not asked for yet leaves both fields at their defaults. Asking is left to
        // paint, so rows that are merely measured start no download.
        if (m.hasAttachment() && m.attachmentIsImage) {
            const auto it = v_->resimler_.constFind(*m.attachmentPath);
            if (it != v_->resimler_.constEnd()) {
                g.resimDurumu = it->durum;
                g.resim = it->resim;
            }
        }
        return g;
    }

    QSize sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &i) const override {
        Q_UNUSED(secenek);
        // The viewport's width rather than the option's, so that sizeHint, olc and balon agree on
        // one width for a row.
        const int genislik = v_->liste_->viewport()->width();
        // A row still waiting in tahminiler_ answers the estimate without being laid out, which
        // keeps the opening of a long conversation short.
        if (!tahminiler_.isEmpty() &&
            tahminiler_.contains(v_->mesajlar_.at(v_->ogeler_.at(i.row()).indeks).id))
            return {genislik, tahmin_};
        return {genislik, olc(i.row(), genislik)};
    }

    // A conversation opened lays out only its newest rows, as many as fill twice the view's
    // height at its width, and gives the rows above the mean of theirs until sonrakileriOlc
    // measures them after the first paint; answers whether some row was given the estimate.
    bool sonlariOlc(int genislik, int yukseklik) {
        // With a view 600 high the loop measures from the newest row up until 1200 is filled. If
        // 15 rows come to 1230, the estimate is 1230 / 15 = 82, and the rows above are listed by
        // id as not yet measured.
        tahminiler_.clear();
        int dolu = 0, olculen = 0, satir = int(v_->ogeler_.size()) - 1;
        // A screen more than the view: the rows a first scroll brings are exact too.
        for (; satir >= 0 && dolu < 2 * yukseklik; --satir, ++olculen)
            dolu += olc(satir, genislik);
        // A negative satir means the rows ran out before the space did, so each has its true
        // height. No measured row, as with a height of 0, leaves no mean to take.
        if (satir < 0 || olculen == 0)
            return false;
        tahmin_ = std::max(1, dolu / olculen);
        for (; satir >= 0; --satir)
            tahminiler_.insert(v_->mesajlar_.at(v_->ogeler_.at(satir).indeks).id);
        return true;
    }
    // Measures up to adet rows that still carry the estimate, the nearest to the view first;
    // answers whether some remain.
    bool sonrakileriOlc(int adet) {
        // Works up from the newest row and leaves the heights in olculer_. The list does not move
        // by itself: the caller has to lay it out again, as capayiKoru does, for the new heights
        // to count.
        const int genislik = v_->liste_->viewport()->width();
        for (int satir = int(v_->ogeler_.size()) - 1; satir >= 0 && adet > 0 && !tahminiler_.isEmpty();
             --satir) {
            const qint64 id = v_->mesajlar_.at(v_->ogeler_.at(satir).indeks).id;
            // remove answers true just for a row that carried the estimate, so rows measured
            // earlier do not use up adet.
            if (tahminiler_.remove(id)) {
                olc(satir, genislik);
                --adet;
            }
        }
        // Budget left over means the walk went through the rows without finding more, so ids still
        // in the set belong to no row and would keep the measuring going for nothing.
        if (adet > 0)
            tahminiler_.clear(); // the rows that left the list meanwhile
        return !tahminiler_.isEmpty();
    }
    bool tahminVar() const { return !tahminiler_.isEmpty(); }

    void paint(QPainter *p, const QStyleOptionViewItem &secenek, const QModelIndex &i) const override {
        // The rows above the view are measured once the first page is on screen.
        if (!tahminiler_.isEmpty() && !olcumBekliyor_) {
            // Set before the call, so the other rows painted in the same pass start no second
            // timer. tahminleriOlc clears it when its turn comes.
            olcumBekliyor_ = true;
            v_->tahminleriOlc();
        }
        const MesajBalonuGirdisi g = girdi(i.row());
        // The first paint of a row is what asks for its picture. resimIste enters the address at
        // once, so the paints that follow while it loads do not ask again.
        if (g.mesaj.hasAttachment() && g.mesaj.attachmentIsImage &&
            !v_->resimler_.contains(*g.mesaj.attachmentPath))
            v_->resimIste(g.mesaj);
        cizim(g, secenek.rect.width()).ciz(*p, secenek.rect.topLeft(), v_->uzerindeSatir_ == i.row());
    }

    // Returns a copy: the reference from cizim points into a hash that a later insertion may move,
    // and the mouse handler goes on using the bubble.
    MesajBalonu balon(int satir) const { return cizim(girdi(satir), v_->liste_->viewport()->width()); }

    mutable bool olcumBekliyor_ = false;

private:
    // A row's height at a width: kept while what it follows stays the same.
    int olc(int satir, int genislik) const {
        // The input and its key are built on each call, hit or miss; what a hit saves is the text
        // layout, by far the dearer part.
        const MesajBalonuGirdisi g = girdi(satir);
        SohbetOlcuAnahtari anahtar = olcuAnahtari(g, genislik);
        auto it = olculer_.find(g.mesaj.id);
        if (it != olculer_.end() && it->first == anahtar)
            return it->second;
        // Measuring leaves the finished bubble in cizimler_, where the paint that follows finds
        // it.
        const int h = cizim(g, genislik).yukseklik();
        olculer_.insert(g.mesaj.id, {std::move(anahtar), h});
        return h;
    }

    // The row's bubble for the width: the one laid out last while the row draws the same, so a
    // row measured is painted, repainted under the pointer and hit without laying it out again.
    const MesajBalonu &cizim(const MesajBalonuGirdisi &g, int genislik) const {
        // The reference returned lives until the next insertion into cizimler_, so use it at once
        // or copy it.
        auto it = cizimler_.find(g.mesaj.id);
        if (it == cizimler_.end())
            it = cizimler_.insert(g.mesaj.id, {});
        // An entry counts while the fresh input draws the same as the one it was made from. If
        // just the width differs, the bubble is adapted to it; any other difference lays it out
        // anew.
        if (it->balon && ayniGorunum(it->balon->girdi(), g)) {
            // The scroll bar's coming narrows the view after the rows were measured.
            if (it->genislik != genislik)
                it->balon = it->balon->genislikte(genislik);
        } else {
            it->balon.emplace(g, genislik);
        }
        it->genislik = genislik;
        return *it->balon;
    }

    TeamsSohbet *v_;
    // Both caches are keyed by message id, not by row, so older messages inserted above leave them
    // valid. They are mutable because sizeHint and paint, which fill them, are const in Qt.
    mutable QHash<qint64, std::pair<SohbetOlcuAnahtari, int>> olculer_;
    mutable QHash<qint64, SohbetCizimi> cizimler_;
    QSet<qint64> tahminiler_; // rows shown at the estimate, not yet measured
    int tahmin_ = 0;
};

// akislar_ is built from hedef_, since the parameter has been moved from by then; hedef_ therefore
// has to stay declared before akislar_ in the class. The body goes from widgets to restored text
// to the first load, because yukle draws before its first wait.
TeamsSohbet::TeamsSohbet(Kapsayici &kapsayici, TeamsHedef hedef, qint64 benim, QMap<qint64, QString> adlar,
                         std::function<void()> geri, TeamsSaat saat, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), depo_(teamsRepositoryProvider(kapsayici)),
      hedef_(std::move(hedef)), benim_(benim), adlar_(std::move(adlar)), geri_(std::move(geri)),
      saat_(std::move(saat)),
      akislar_(std::make_unique<TeamsSohbetAkislari>(kapsayici, hedef_.conversationId, this)) {
    setObjectName(QStringLiteral("TeamsSohbet"));
    setAcceptDrops(true);
    arayuzKur();
    // These are the flows that exist already; dosyaGonder connects the one it gets for a file.
    for (TeamsMesajAkisi *a : akislar_->hepsi())
        connect(a, &YazmaAkisiTemeli::degisti, this, [this] { belirsiziCiz(); });
    // A message whose answer was lost before the program went is open again: its text back in the
    // composer, the warning over it, the next poll settling it.
    const qint64 sohbet = hedef_.conversationId;
    // The send is rebuilt from the stored request, as a function cannot be stored with it. It
    // captures the repository and plain values, not the view, and reads the keys that mesajGonder
    // writes: body and reply_to_id.
    TeamsRepository *depo = &depo_;
    const bool geriYuklendi = akislar_->mesaj().bekleyeniGeriYukle([depo, sohbet](const Json &govde) {
        const QString metin = QString::fromStdString(govde.value("body", std::string()));
        // mesajGonder writes a null reply_to_id for a message that answers nothing. The type test
        // sorts that out before get, which would throw on it.
        const std::optional<qint64> yanit =
            govde.contains("reply_to_id") && govde["reply_to_id"].is_number_integer()
                ? std::optional<qint64>(govde["reply_to_id"].get<qint64>())
                : std::nullopt;
        return TeamsMesajAkisi::Gonderim([depo, sohbet, metin, yanit](QString kimlik) {
            return depo->postMessage(sohbet, metin, yanit, std::move(kimlik));
        });
    });
    // take empties the entry even when the open send's text wins below. Nothing is kept twice: the
    // destructor stores whatever the composer holds at the end.
    const QString taslak = kapsayici_.al<TeamsTaslaklari>().metinler.take(sohbet);
    // While the flag is set, the textChanged handler sends no typing signal, so restored text does
    // not tell the others that somebody is writing.
    icDegisiklik_ = true;
    if (geriYuklendi && akislar_->mesaj().govde())
        yazici_->setPlainText(
            QString::fromStdString(akislar_->mesaj().govde()->value("body", std::string())));
    else if (!taslak.isEmpty())
        yazici_->setPlainText(taslak);
    icDegisiklik_ = false;
    belirsiziCiz();
    ciz();
    // Both loads run side by side and may end in either order. If the blocked list comes first,
    // the page is filtered by it when it arrives; if the page comes first, engellileriYukle builds
    // the rows again.
    yukle();
    engellileriYukle();
}

TeamsSohbet::~TeamsSohbet() {
    // What a timer is depends on the record in saat_, so both are stopped by their own functions
    // here instead of relying on Qt's parent and child clean-up.
    if (yoklamaDurdur_)
        yoklamaDurdur_();
    if (vurguDurdur_)
        vurguDurdur_();
    // What was typed stays for the next visit; an edit in progress is no draft.
    if (!duzenleme_ && yazici_) {
        // Blank text is not stored, and the constructor took the old entry out, so a composer
        // emptied by the member leaves no draft behind. What is stored is the untrimmed text.
        const QString metin = yazici_->toPlainText();
        if (!metin.trimmed().isEmpty())
            kapsayici_.al<TeamsTaslaklari>().metinler.insert(hedef_.conversationId, metin);
    }
}

// Stacks the header, the pinned bar, the body, the upload line and the composer in one column. The
// strip for open sends, the reply bar, the drop veil and the empty page are made when first
// needed, so their pointers may be null and have to be tested.
void TeamsSohbet::arayuzKur() {
    auto *dikey = dpxDikeyDuzen(this, 0);

    // Header.
    auto *baslik = new QWidget(this);
    baslik->setObjectName(QStringLiteral("sohbetBasligi"));
    auto *bs = dpxYatayDuzen(baslik, 10, {8, 8, 12, 8});
    // Without a geri_ function there is no button and geriDugmesi_ stays null, which geriGoster
    // allows for.
    if (geri_) {
        auto *geri = new DpxDugme({.simge = Ikon{0xf060},
                                   .eylem = [this] { geri_(); },
                                   .ipucu = QStringLiteral("Geri"),
                                   .ic = {8, 6, 8, 6}},
                                  baslik);
        geri->setObjectName(QStringLiteral("geri"));
        bs->addWidget(geri);
        geriDugmesi_ = geri;
    }
    bs->addWidget(new TeamsAvatar(hedef_.title, hedef_.avatarId, hedef_.isGroup, 34, std::nullopt, baslik));
    auto *sutun = dpxDikeyDuzen(nullptr, 1);
    auto *ad = dpxPikselEtiketi(hedef_.title, 14, QFont::Bold, gri900, baslik);
    ad->setObjectName(QStringLiteral("baslik"));
    // A title is data: left to guess, QLabel would render markup found in it as rich text.
    ad->setTextFormat(Qt::PlainText);
    // The small minimum lets the header shrink below the title's natural width; without it a long
    // title would set the least width of the view.
    ad->setMinimumWidth(10);
    sutun->addWidget(ad);
    altBaslik_ = dpxPikselEtiketi(QString(), 12, QFont::Normal, gri500, baslik);
    altBaslik_->setObjectName(QStringLiteral("altBaslik"));
    // The typing member's name goes in here, so it is kept as plain text like the title.
    altBaslik_->setTextFormat(Qt::PlainText);
    altBaslik_->setMinimumWidth(10);
    sutun->addWidget(altBaslik_);
    bs->addLayout(sutun, 1);
    if (hedef_.favoriteType && hedef_.favoriteId)
        bs->addWidget(new TeamsFavoriDugmesi(kapsayici_, *hedef_.favoriteType, *hedef_.favoriteId, baslik));
    dikey->addWidget(baslik);
    dikey->addWidget(new SohbetCizgisi(gri200, 1, this));

    sabitCubugu_ = new TeamsSabitCubugu([this] { sabiteGit(); }, this);
    sabitCubugu_->hide();
    dikey->addWidget(sabitCubugu_);

    // Body: loading, error, empty or the list.
    auto *govdeKutusu = new QWidget(this);
    // govdeyiCiz picks which page shows; the pages themselves hold no state.
    govde_ = new QStackedLayout(govdeKutusu);
    yukleniyorSayfasi_ = new QWidget(govdeKutusu);
    auto *yd = new QVBoxLayout(yukleniyorSayfasi_);
    yd->addWidget(DpxDonenSimge::halka(yukleniyorSayfasi_), 0, Qt::AlignCenter);
    govde_->addWidget(yukleniyorSayfasi_);
    hataSayfasi_ = new QWidget(govdeKutusu);
    new QVBoxLayout(hataSayfasi_);
    govde_->addWidget(hataSayfasi_);
    liste_ = new QListView(govdeKutusu);
    liste_->setObjectName(QStringLiteral("mesajListesi"));
    liste_->setFrameShape(QFrame::NoFrame);
    // Scroll values must be pixels: capayiKoru, eskileriYukle and mesajaGit add row positions from
    // visualRect to them.
    liste_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no selection and no focus, a click on the list leaves the keyboard with the composer.
    liste_->setSelectionMode(QAbstractItemView::NoSelection);
    liste_->setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves arrive only while a button is held, and the hovered row would not
    // follow the pointer.
    liste_->setMouseTracking(true);
    // Row heights depend on the width, so the rows have to be laid out again on each resize.
    liste_->setResizeMode(QListView::Adjust);
    // The ground by the palette, not a style sheet: the list and its scroll bar keep the plain style.
    QPalette zemin = liste_->palette();
    zemin.setColor(QPalette::Base, QColor::fromRgba(gri50));
    liste_->setPalette(zemin);
    liste_->verticalScrollBar()->setSingleStep(24);
    model_ = new SohbetModeli(this);
    liste_->setModel(model_);
    liste_->setItemDelegate(new SohbetCizici(this));
    // An item view gets its mouse events on the viewport, so a filter on the list itself would
    // miss them.
    liste_->viewport()->installEventFilter(this);
    // A reader at the bottom stays there while rows settle their heights (a picture read, the
    // view's width found); one who scrolled up keeps the place.
    connect(liste_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int enFazla) {
        // Skipped while an older page is on its way: that reader is at the top of the list and
        // must not be pulled down.
        if (altaYapisik_ && !eskiYukleniyor_)
            liste_->verticalScrollBar()->setValue(enFazla);
    });
    // The last 160 px count as the bottom: with a maximum of 5000, a value from 4840 up. The flag
    // follows changes of the value, so a range that grows under a reader at the bottom leaves it
    // set, and the handler above can follow the new end.
    connect(liste_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int deger) { altaYapisik_ = deger >= liste_->verticalScrollBar()->maximum() - 160; });
    connect(liste_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int deger) {
        // Within 60 px of the top the next older page is fetched. A list that fits the view has
        // the value 0 as well, and the test on the maximum keeps that from counting as scrolled
        // up.
        if (deger <= 60 && !yukleniyor_ && !basaUlasildi_ && !eskiYukleniyor_ && !mesajlar_.isEmpty() &&
            liste_->verticalScrollBar()->maximum() > 0)
            eskileriYukle();
    });
    govde_->addWidget(liste_);
    dikey->addWidget(govdeKutusu, 1);

    yuklemeCizgisi_ = new SohbetCizgisi(mor500, 2, this);
    yuklemeCizgisi_->setObjectName(QStringLiteral("yuklemeCizgisi"));
    yuklemeCizgisi_->hide();
    dikey->addWidget(yuklemeCizgisi_);

    // Composer.
    auto *yazmaSatiri = new QWidget(this);
    // Kept so that the strip and the reply bar can later be put in just above it.
    yazmaSatiri_ = yazmaSatiri;
    yazmaSatiri->setObjectName(QStringLiteral("yazmaSatiri"));
    auto *ys = dpxYatayDuzen(yazmaSatiri, 6, {8, 8, 8, 8});
    auto *ek =
        new DpxDugme({.simge = Ikon{0xf0c6},
                      .eylem = [this] { dosyaSec(); },
                      .ipucu = QStringLiteral("Dosya ekle (en çok 10 MB) — sürükleyip bırakabilirsiniz"),
                      .ic = {10, 8, 10, 8}},
                     yazmaSatiri);
    ek->setObjectName(QStringLiteral("dosyaEkle"));
    ekDugmesi_ = ek;
    ys->addWidget(ek, 0, Qt::AlignBottom);
    yazici_ = new QPlainTextEdit(yazmaSatiri);
    yazici_->setObjectName(QStringLiteral("yazici"));
    yazici_->setPlaceholderText(QStringLiteral("Mesaj yazın…"));
    // Tab leaves the composer instead of being typed, which makes the order set in yerineKoy
    // usable from the keyboard.
    yazici_->setTabChangesFocus(true);
    yazici_->installEventFilter(this);
    yazici_->setStyleSheet(
        QStringLiteral(
            "QPlainTextEdit{border:1px solid %1;border-radius:10px;padding:4px 6px;background:%2;}")
            .arg(Tema::stilRengi(gri300), Tema::stilRengi(beyaz)));
    connect(yazici_, &QPlainTextEdit::textChanged, this, [this] {
        const QString metin = yazici_->toPlainText();
        // Cuts what goes past the limit: pasting 4200 units into an empty composer keeps the first
        // 4000 and puts the cursor at the end. The blocker stops setPlainText from entering this
        // handler again; the height below is then computed for the shortened text.
        if (metin.size() > kEnFazlaMetin) {
            QSignalBlocker engel(yazici_);
            yazici_->setPlainText(metin.left(kEnFazlaMetin));
            yazici_->moveCursor(QTextCursor::End);
        }
        yaziciBoyu();
        if (!icDegisiklik_)
            yaziyorSinyali();
    });
    // Set before the first yaziciBoyu, which adds this margin twice to the height.
    yazici_->document()->setDocumentMargin(2);
    yaziciBoyu();
    ys->addWidget(yazici_, 1);
    gonder_ = new DpxDugme(
        {.simge = Ikon{0xf1d8}, .birincil = true, .eylem = [this] { gonder(); }, .ic = {0, 0, 0, 0}},
        yazmaSatiri);
    gonder_->setObjectName(QStringLiteral("gonder"));
    gonder_->setFixedSize(42, 42);
    ys->addWidget(gonder_, 0, Qt::AlignBottom);
    dikey->addWidget(yazmaSatiri);
}

// The open sends' strip: the kit's amber warning with the two ways out, made at the first open
// send (most views never show it, and a hidden child is polished with the view all the same).
void TeamsSohbet::belirsizSeridiKur() {
    // belirsiziCiz calls this each time it finds an open send, so the second call and later ones
    // have to do nothing.
    if (belirsizSerit_)
        return;
    belirsizSerit_ = new QFrame(this);
    belirsizSerit_->setObjectName(QStringLiteral("belirsizSerit"));
    belirsizSerit_->setStyleSheet(
        QStringLiteral("QFrame#belirsizSerit{background:%1;border-top:1px solid %2;}")
            .arg(Tema::stilRengi(amber50), Tema::stilRengi(amber200)));
    auto *sd = dpxDikeyDuzen(belirsizSerit_, 6, {12, 8, 12, 8});
    belirsizMetni_ = dpxPikselEtiketi(QString(), 12, QFont::Normal, amber800, belirsizSerit_);
    belirsizMetni_->setObjectName(QStringLiteral("belirsizMetni"));
    belirsizMetni_->setTextFormat(Qt::PlainText);
    belirsizMetni_->setWordWrap(true);
    sd->addWidget(belirsizMetni_);
    auto *sdugmeler = new QHBoxLayout;
    auto *tekrar =
        new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                      .eylem =
                          [this] {
                              // Read at the press, not when the button was made, because a poll
                              // may have settled the send since. The first open flow is also the
                              // one whose text the strip shows.
                              const QList<TeamsMesajAkisi *> acik = akislar_->acik();
                              if (acik.isEmpty())
                                  return;
                              // A lambda without captures, given what it needs as arguments:
                              // arguments are copied into the coroutine's frame, while captures
                              // would go with the closure, which ends before the first wait does.
                              [](QPointer<TeamsSohbet> ben, TeamsMesajAkisi *akis) -> QCoro::Task<> {
                                  QPointer<TeamsMesajAkisi> a(akis);
                                  // Read before the wait, while the send is still open. A file's
                                  // request has no body, so the text is empty then, and gonderildi
                                  // has nothing typed to clear.
                                  const QString metin = QString::fromStdString(
                                      akis->govde().value_or(Json::object()).value("body", std::string()));
                                  const std::optional<TeamsMessage> m = co_await akis->tekrarDene();
                                  if (!ben || !a)
                                      co_return;
                                  if (m)
                                      ben->gonderildi(*m, metin);
                                  else if (a->asama() == YazmaAsamasi::hata && a->hata())
                                      bildir(ben, hataMetni(*a->hata()));
                              }(QPointer<TeamsSohbet>(this), acik.first());
                          }},
                     belirsizSerit_);
    tekrar->setObjectName(QStringLiteral("tekrarDene"));
    auto *say =
        new DpxDugme({.etiket = QStringLiteral("Kaydedildi say"),
                      .eylem =
                          [this] {
                              const QList<TeamsMesajAkisi *> acik = akislar_->acik();
                              if (acik.isEmpty())
                                  return;
                              [](QPointer<TeamsSohbet> ben, TeamsMesajAkisi *akis) -> QCoro::Task<> {
                                  // Settled before the wait, since afterwards the view and its
                                  // flows may be gone.
                                  const bool mesajMi = akis == &ben->akislar_->mesaj();
                                  const QString metin = QString::fromStdString(
                                      akis->govde().value_or(Json::object()).value("body", std::string()));
                                  co_await akis->kaydedildiSay();
                                  if (!ben)
                                      co_return;
                                  // Both sides are trimmed, as the body sent came from
                                  // yaziciMetni. Text changed since the send does not match and
                                  // stays, and so does the reply it belongs to.
                                  if (mesajMi && ben->yaziciMetni() == metin) {
                                      ben->yaziciyiBosalt();
                                      ben->yanit_.reset();
                                  }
                                  ben->ciz();
                              }(QPointer<TeamsSohbet>(this), acik.first());
                          }},
                     belirsizSerit_);
    say->setObjectName(QStringLiteral("kaydedildiSay"));
    sdugmeler->addWidget(tekrar);
    sdugmeler->addWidget(say);
    sdugmeler->addStretch(1);
    sd->addLayout(sdugmeler);

    belirsizSerit_->hide();
    // Above the reply bar and the composer, and in the keyboard's order before them.
    yerineKoy(belirsizSerit_, yanitCubugu_ ? yanitCubugu_ : yazmaSatiri_);
}

// The reply or edit bar, made at the first reply or edit.
void TeamsSohbet::yanitCubuguKur() {
    if (yanitCubugu_)
        return;
    yanitCubugu_ = new TeamsYanitCubugu([this] { yanitVazgec(); }, this);
    yanitCubugu_->hide();
    yerineKoy(yanitCubugu_, yazmaSatiri_);
}

// A part made after the view goes into the column just above altindaki, and the keys back into
// the order they have on screen (a widget made later joins the end of the keyboard's order): the
// strip's, the reply bar's, then the composer's, as when the view made every part at once.
void TeamsSohbet::yerineKoy(QWidget *parca, QWidget *altindaki) {
    // Relies on the view's own layout being the box column from arayuzKur; with a layout of
    // another kind the cast would be wrong.
    auto *dikey = static_cast<QBoxLayout *>(layout());
    // Inserting at the index of altindaki pushes that one down. The reply bar goes right above the
    // composer and the strip above the reply bar if there is one, so the order on screen is the
    // same whichever is made first.
    dikey->insertWidget(dikey->indexOf(altindaki), parca);
    // Collects the focusable widgets from top to bottom, passing over a bar that was not made yet,
    // and then chains each to the one before it. With just the strip made, its buttons come first,
    // then attach, composer and send.
    QList<QWidget *> tuslar;
    for (QWidget *bolum : {static_cast<QWidget *>(belirsizSerit_), static_cast<QWidget *>(yanitCubugu_)})
        if (bolum)
            for (QWidget *w : bolum->findChildren<QWidget *>())
                if (w->focusPolicy() & Qt::TabFocus)
                    tuslar << w;
    tuslar << ekDugmesi_ << yazici_ << gonder_;
    for (qsizetype i = 1; i < tuslar.size(); ++i)
        QWidget::setTabOrder(tuslar.at(i - 1), tuslar.at(i));
}

// The drop target's veil, made at the first drag: a view opened is polished without it.
void TeamsSohbet::surukleKatmaniKur() {
    if (surukleKatmani_)
        return;
    surukleKatmani_ = new QWidget(this);
    surukleKatmani_->setObjectName(QStringLiteral("surukleKatmani"));
    // The veil lies over the whole view. Being transparent for the mouse, it does not become the
    // widget under the pointer, and the drag goes on reaching the view.
    surukleKatmani_->setAttribute(Qt::WA_TransparentForMouseEvents);
    surukleKatmani_->setStyleSheet(
        QStringLiteral("background:%1;border:2px dashed %2;border-radius:14px;")
            .arg(Tema::stilRengi(Tema::saydam(mor50, 0xE0)), Tema::stilRengi(mor300)));
    auto *kd = new QVBoxLayout(surukleKatmani_);
    kd->addStretch(1);
    auto *kikon = new QLabel(surukleKatmani_);
    kikon->setFont(ikonYaziTipi(IkonStili::Dolu, 30));
    kikon->setText(ikon(0xf0ee));
    // The veil's style sheet has no selector, so its border and background would reach the labels
    // inside; each label switches them off for itself.
    kikon->setStyleSheet(
        QStringLiteral("color:%1;border:none;background:transparent;").arg(Tema::stilRengi(mor600)));
    kd->addWidget(kikon, 0, Qt::AlignCenter);
    auto *kmetin = dpxPikselEtiketi(QStringLiteral("Göndermek için bırakın"), 14, QFont::DemiBold, mor700,
                                    surukleKatmani_);
    kmetin->setStyleSheet(
        QStringLiteral("border:none;background:transparent;color:%1;").arg(Tema::stilRengi(mor700)));
    kd->addWidget(kmetin, 0, Qt::AlignCenter);
    kd->addStretch(1);
    surukleKatmani_->hide();
}

// 1 to 5 lines high: the lines, the document's margin, the padding and the border.
void TeamsSohbet::yaziciBoyu() {
    int satirlar = 0;
    // Counts lines as wrapped, not just paragraphs; a block without a layout counts as one line.
    // With a line spacing of 17, three lines give 51 + 4 + 12 = 67, while one line gives 33 and is
    // raised to 40.
    for (QTextBlock b = yazici_->document()->begin(); b.isValid(); b = b.next())
        satirlar += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    satirlar = std::clamp(satirlar, 1, 5);
    const int h = satirlar * yazici_->fontMetrics().lineSpacing() +
                  2 * int(yazici_->document()->documentMargin()) + 8 + 2 + 2;
    yazici_->setFixedHeight(std::max(40, h));
    // Below five lines the height follows the text and no bar is needed. From five on the height
    // stops growing, so the bar may appear.
    yazici_->setVerticalScrollBarPolicy(satirlar >= 5 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QString TeamsSohbet::ad(std::optional<qint64> id) const {
    return uyeAdi(id, benim_, adlar_, hedef_);
}

// Finds the row of a message by a walk over the rows shown. The answer is -1 also for a message
// that is in mesajlar_ but has no row, so callers must test it before they build an index.
int TeamsSohbet::satir(qint64 mesajId) const {
    for (int i = 0; i < ogeler_.size(); ++i)
        if (mesajlar_.at(ogeler_.at(i).indeks).id == mesajId)
            return i;
    return -1;
}

ResimDurumu TeamsSohbet::resimDurumu(const QString &adres) const {
    // value gives a default entry for an unknown address and adds nothing, so asking here does not
    // count as a request in paint.
    return resimler_.value(adres).durum;
}

QImage TeamsSohbet::resim(const QString &adres) const {
    return resimler_.value(adres).resim;
}

void TeamsSohbet::resimIste(const TeamsMessage &m) {
    const QString anahtar = *m.attachmentPath;
    // The entry marks the address as asked for, before the request goes out. It stays after a
    // failure too, so a picture that failed is not fetched again at each paint.
    resimler_.insert(anahtar, {});
    // An attachment path that makes no address ends as hatali without a request.
    const std::optional<QUrl> adres = m.attachmentUrl(kapsayici_.al<HttpClient>().tabanUrl());
    if (!adres) {
        resimler_[anahtar].durum = ResimDurumu::hatali;
        return;
    }
    QPointer<TeamsSohbet> ben(this);
    resimOku(ben, &kapsayici_, *adres, [ben, anahtar](ResimDurumu durum, QImage resim) {
        if (!ben)
            return;
        // Stored before the rows are told, since their new heights are read from this entry.
        ben->resimler_[anahtar] = {durum, std::move(resim)};
        // The row grows to the picture; the message at the top of the view stays where it was,
        // and a reader at the bottom stays at the bottom.
        ben->capayiKoru([&ben, &anahtar] {
            // Several messages may carry the same path, for instance after a forward, so the walk
            // does not stop at the first match.
            for (int i = 0; i < ben->ogeler_.size(); ++i) {
                const TeamsMessage &m = ben->mesajlar_.at(ben->ogeler_.at(i).indeks);
                if (m.attachmentPath == anahtar)
                    ben->model_->satirDegisti(i);
            }
        });
    });
}

// Starts one turn of measuring and calls itself again while estimates remain. With 200 estimated
// rows and 12 a turn it takes 17 turns, the last one measuring 8.
void TeamsSohbet::tahminleriOlc() {
    QPointer<TeamsSohbet> ben(this);
    // A frame apart: the first page goes out before any of it, and no turn holds the thread long.
    QTimer::singleShot(kKareMs, this, [ben] {
        if (!ben)
            return;
        auto *cizici = static_cast<SohbetCizici *>(ben->liste_->itemDelegate());
        // Cleared before the tests, so that a later paint can start a new chain if this one ends
        // here; it is set again below when the chain goes on.
        cizici->olcumBekliyor_ = false;
        if (!cizici->tahminVar())
            return;
        // A few rows a turn, so that no turn holds the thread; what is on screen stays where it is.
        bool kalan = false;
        ben->capayiKoru([cizici, &kalan] { kalan = cizici->sonrakileriOlc(12); });
        if (kalan) {
            cizici->olcumBekliyor_ = true;
            ben->tahminleriOlc();
        }
    });
}

// Runs a change that alters heights and then puts the view back: to the end for a reader who was
// at the bottom, otherwise so that the top row sits where it was. If that row's top was at -10 and
// rows above grew by 100, it is found at 90 after the layout, and the value goes up by 90 - (-10)
// = 100.
void TeamsSohbet::capayiKoru(const std::function<void()> &degisiklik) {
    QScrollBar *c = liste_->verticalScrollBar();
    // Read before the change, because the layout moves the scroll bar and the bar's signals
    // rewrite the flag.
    const bool altta = altaYapisik_;
    const QModelIndex ustteki = liste_->indexAt(QPoint(4, 1));
    // Remembered by id, not by index, since the change may insert or remove rows.
    const std::optional<qint64> capa =
        ustteki.isValid() ? std::optional<qint64>(model_->data(ustteki, Qt::UserRole).toLongLong())
                          : std::nullopt;
    const int capaUst = ustteki.isValid() ? liste_->visualRect(ustteki).top() : 0;
    degisiklik();
    // Laid out at once instead of at the next event: the maximum and visualRect below have to know
    // the new heights.
    liste_->doItemsLayout();
    if (altta) {
        c->setValue(c->maximum());
        return;
    }
    // If the remembered row is gone, the scroll value stays as the layout left it.
    if (const int s = capa ? satir(*capa) : -1; s >= 0)
        c->setValue(c->value() + liste_->visualRect(model_->index(s)).top() - capaUst);
}

bool TeamsSohbet::enAltta() const {
    const QScrollBar *c = liste_->verticalScrollBar();
    // A list that is not on screen counts as being at its end, so messages that arrive meanwhile
    // bring it down to the newest.
    return !liste_->isVisible() || c->value() >= c->maximum() - 160;
}

// The one place where mesajlar_ and ogeler_ change. It compares the ids of the rows before and
// after and tells the model the smallest matching change: rows 5 6 7 becoming 5 6 7 8 insert one
// at the end, 3 4 5 6 7 insert two at the front, the same ids update single rows, and 5 7 resets.
// The smaller changes let the view keep its place.
void TeamsSohbet::listeyiKur(const QList<TeamsMessage> &yeni) {
    QList<SohbetOgesi> yeniOgeler = sohbetOgeleri(yeni, engelliler_);
    QList<qint64> eskiIdler, yeniIdler;
    for (const SohbetOgesi &o : ogeler_)
        eskiIdler.append(mesajlar_.at(o.indeks).id);
    for (const SohbetOgesi &o : yeniOgeler)
        yeniIdler.append(yeni.at(o.indeks).id);
    const QList<TeamsMessage> eski = mesajlar_;
    // Looks up the old rows through ogeler_, so it may be called only until ogeler_ is replaced.
    const auto eskiMesaj = [&](int satir) {
        return eski.at(ogeler_.at(satir).indeks);
    };
    if (eskiIdler == yeniIdler) {
        // The changed rows are collected while the old state is still there, and announced once
        // the new one is in, since the delegate reads the view's state when it is told.
        QList<int> degisen;
        for (int i = 0; i < yeniOgeler.size(); ++i) {
            const TeamsMessage &a = eskiMesaj(i), &b = yeni.at(yeniOgeler.at(i).indeks);
            // A quote shows the quoted message as it is now: its edit or deletion changes the reply.
            if (a.body != b.body || a.editedAt != b.editedAt || a.pinnedAt != b.pinnedAt ||
                a.replyDeleted != b.replyDeleted || a.replySenderId != b.replySenderId ||
                a.replyBody != b.replyBody || a.replyAttachmentName != b.replyAttachmentName ||
                a.forwardedFromId != b.forwardedFromId)
                degisen.append(i);
        }
        mesajlar_ = yeni;
        ogeler_ = std::move(yeniOgeler);
        for (int i : degisen)
            model_->satirDegisti(i);
        return;
    }
    const int n = int(eskiIdler.size());
    // The old rows are a prefix of the new ones: messages were added at the end. The lists are
    // swapped between begin and end because rowCount reads ogeler_, and Qt expects the count to
    // change there.
    if (n > 0 && yeniIdler.size() > n && yeniIdler.mid(0, n) == eskiIdler) {
        model_->beginInsertRows({}, n, int(yeniIdler.size()) - 1);
        mesajlar_ = yeni;
        ogeler_ = std::move(yeniOgeler);
        model_->endInsertRows();
        return;
    }
    if (n > 0 && yeniIdler.size() > n && yeniIdler.mid(yeniIdler.size() - n) == eskiIdler) {
        // The number of older rows put in front. If 10 rows become 60, k is 50: rows 0 to 49 are
        // new and row 50 is the one that used to be first.
        const int k = int(yeniIdler.size()) - n;
        model_->beginInsertRows({}, 0, k - 1);
        mesajlar_ = yeni;
        ogeler_ = std::move(yeniOgeler);
        model_->endInsertRows();
        model_->satirDegisti(k); // the first old row may lose its day separator
        return;
    }
    // Reached by the first page, by deletions and by changes in the middle. A reset keeps no rows,
    // so the pixel value is carried over; it holds the scroll position, not a certain message.
    const int deger = liste_->verticalScrollBar()->value();
    model_->beginResetModel();
    mesajlar_ = yeni;
    ogeler_ = std::move(yeniOgeler);
    model_->endResetModel();
    liste_->verticalScrollBar()->setValue(deger);
}

// Draws the parts around the list from the state and then tells the outside. Rows are not
// announced here, so a changed message has to go through listeyiKur first. Each step sets its part
// outright, so a call too many costs little.
void TeamsSohbet::ciz() {
    govdeyiCiz();
    ustCubuguCiz();
    yaziciyiCiz();
    altBasligiCiz();
    Q_EMIT degisti();
}

void TeamsSohbet::govdeyiCiz() {
    // The order decides what wins: loading before an error, an error before the empty page. A
    // retry therefore shows the loading page even while old rows are still held.
    if (yukleniyor_) {
        govde_->setCurrentWidget(yukleniyorSayfasi_);
    } else if (hata_) {
        QLayout *d = hataSayfasi_->layout();
        // takeAt hands over the layout item, which does not own its widget, so both are deleted;
        // otherwise error views would pile up on the page.
        while (QLayoutItem *o = d->takeAt(0)) {
            delete o->widget();
            delete o;
        }
        QPointer<TeamsSohbet> ben(this);
        auto *h = new TeamsHataGorunumu(
            *hata_,
            [ben] {
                if (ben)
                    ben->yukle();
            },
            hataSayfasi_);
        h->setObjectName(QStringLiteral("hata"));
        d->addWidget(h);
        govde_->setCurrentWidget(hataSayfasi_);
    } else if (ogeler_.isEmpty()) {
        // Made when first needed: a conversation with messages never shows it.
        if (!bosSayfasi_) {
            bosSayfasi_ = new TeamsBos(Ikon{0xf086, IkonStili::Cizgi},
                                       QStringLiteral("Henüz mesaj yok. İlk mesajı siz yazın."),
                                       govde_->parentWidget());
            bosSayfasi_->setObjectName(QStringLiteral("bos"));
            govde_->addWidget(bosSayfasi_);
        }
        govde_->setCurrentWidget(bosSayfasi_);
    } else {
        govde_->setCurrentWidget(liste_);
    }
}

void TeamsSohbet::ustCubuguCiz() {
    // The pinned bar takes its height from the list: the messages in view stay where they are.
    const bool sabitGorunur = !sabitler_.isEmpty();
    // isVisibleTo asks whether the bar would show if the view did, so the comparison also holds
    // while the view is hidden. The place is kept just when the list is on screen, as otherwise
    // there is nothing for a reader to lose.
    if (sabitCubugu_->isVisibleTo(this) != sabitGorunur && isVisible() && govde_->currentWidget() == liste_)
        capayiKoru([this, sabitGorunur] {
            sabitCubugu_->setVisible(sabitGorunur);
            // Gives out the new heights right away, because capayiKoru measures the list as soon
            // as this returns.
            layout()->activate();
        });
    else
        sabitCubugu_->setVisible(sabitGorunur);
    sabitCubugu_->ayarla(sabitler_, sabitIndeks_);
    // A count, not a flag: when uploads overlap, the line stays until the last of them has ended.
    yuklemeCizgisi_->setVisible(yuklemeler_ > 0);
    // yanitla and duzenle each clear the other's state, so at most one bar text applies; gonder
    // tests the edit first as well.
    if (duzenleme_) {
        yanitCubuguKur();
        yanitCubugu_->ayarla(true, QStringLiteral("Mesajı düzenle"), duzenleme_->snippet());
        yanitCubugu_->show();
    } else if (yanit_) {
        yanitCubuguKur();
        yanitCubugu_->ayarla(false, QStringLiteral("Yanıtlanıyor: ") + ad(yanit_->senderId),
                             yanit_->snippet());
        yanitCubugu_->show();
    } else if (yanitCubugu_) {
        yanitCubugu_->hide();
    }
}

void TeamsSohbet::yaziciyiCiz() {
    yazici_->setPlaceholderText(duzenleme_ ? QStringLiteral("Mesajı düzenleyin…")
                                           : QStringLiteral("Mesaj yazın…"));
    gonder_->setSimge(duzenleme_ ? Ikon{0xf00c} : Ikon{0xf1d8});
    // Only the button is held back during a send. The composer stays open, so the next message can
    // be typed while one is under way.
    gonder_->setMesgul(gonderiliyor_);
    gonder_->setEnabled(!gonderiliyor_);
}

void TeamsSohbet::altBasligiCiz() {
    // A name made of blanks does not count as typing, which avoids a line with no name in front of
    // the verb.
    const bool yaziyor = durum_.typingName && !durum_.typingName->trimmed().isEmpty();
    QString metin = yaziyor ? *durum_.typingName + QStringLiteral(" yazıyor…")
                            : (!hedef_.subtitle.isEmpty() ? hedef_.subtitle
                               : hedef_.isGroup           ? QStringLiteral("Grup sohbeti")
                                                          : QStringLiteral("Birebir sohbet"));
    // Shortened to the label's present width, with at least 60 px assumed because the label may
    // not be laid out at the first call. resizeEvent calls this again, and the tooltip keeps the
    // full text.
    altBaslik_->setText(
        altBaslik_->fontMetrics().elidedText(metin, Qt::ElideRight, std::max(60, altBaslik_->width())));
    altBaslik_->setToolTip(metin);
    // The colour by the palette, set only when it changes: a style sheet on the label gave it the
    // style-sheet style and a polish of its own.
    const QColor renk = QColor::fromRgba(yaziyor ? yesil600 : gri500);
    if (altBaslik_->palette().color(QPalette::WindowText) != renk) {
        QPalette p = altBaslik_->palette();
        p.setColor(QPalette::WindowText, renk);
        altBaslik_->setPalette(p);
    }
}

void TeamsSohbet::belirsiziCiz() {
    // Runs whenever a connected flow reports a change. The strip describes the first open send and
    // gives the total when there are more: with three open it ends in “(3 belirsiz gönderim)”.
    const QList<TeamsMesajAkisi *> acik = akislar_->acik();
    if (acik.isEmpty()) {
        if (belirsizSerit_)
            belirsizSerit_->hide();
        return;
    }
    belirsizSeridiKur();
    belirsizSerit_->show();
    TeamsMesajAkisi *a = acik.first();
    // An empty object stands in for a missing request, because value throws on a null Json.
    const Json govde = a->govde().value_or(Json::object());
    QString metin;
    if (a == &akislar_->mesaj())
        metin = QStringLiteral(
            "Mesajın sunucuya ulaşıp ulaşmadığı belli değil; metin yazı alanında duruyor. Sohbette "
            "görünürse uyarı kendiliğinden kalkar; görünmezse “Tekrar dene” aynı numarayla gönderir "
            "(çift mesaj oluşmaz).");
    else
        metin =
            QStringLiteral("“%1” dosyasının gönderilip gönderilmediği belli değil. Sohbette görünürse uyarı "
                           "kendiliğinden kalkar; görünmezse “Tekrar dene” aynı numarayla gönderir.")
                .arg(gorunenAd(QString::fromStdString(govde.value("ad", std::string()))));
    if (acik.size() > 1)
        metin += QStringLiteral(" (%1 belirsiz gönderim)").arg(acik.size());
    belirsizMetni_->setText(metin);
    // Both buttons are off while the flow reports sorguluyor, so one send cannot be retried and
    // settled at once. yoklamadaKapat passes over such a flow too.
    for (DpxDugme *d : belirsizSerit_->findChildren<DpxDugme *>())
        d->setEnabled(!a->sorguluyor());
}

QString TeamsSohbet::yaziciMetni() const {
    // This trimmed form is what is sent and what later comparisons use, so blanks around the text
    // do not stop a sent message from matching the composer.
    return yazici_->toPlainText().trimmed();
}

void TeamsSohbet::yaziciyiBosalt() {
    // The flag keeps the clearing apart from typing. The textChanged handler still runs, and with
    // it the composer goes back to one line.
    icDegisiklik_ = true;
    yazici_->clear();
    icDegisiklik_ = false;
}

void TeamsSohbet::yoklamayiBaslat() {
    // yukle calls this after each load that succeeds; stopping the earlier timer keeps a second
    // load from doubling the requests.
    if (yoklamaDurdur_)
        yoklamaDurdur_();
    QPointer<TeamsSohbet> ben(this);
    yoklamaDurdur_ = saat_.zamanla(this, kYoklamaMs, true, [ben] {
        if (!ben)
            return;
        // Neither call is waited for, so the two requests overlap and a slow one does not hold up
        // the other.
        ben->yenile();
        ben->durumYokla();
    });
}

// Loads the newest page, marks the conversation as read and then starts what depends on a loaded
// list: the read state, the pinned messages, the poll and the settling of open sends. It runs
// again from the error page's retry.
QCoro::Task<> TeamsSohbet::yukle() {
    QPointer<TeamsSohbet> ben(this);
    yukleniyor_ = true;
    hata_.reset();
    ciz();
    const qint64 sohbet = hedef_.conversationId;
    try {
        // The page and the mark go out together: the mark names only the conversation, so it need
        // not wait a round trip for the page, and the list is shown once both are in.
        QCoro::Task<QList<TeamsMessage>> sayfaOkumasi = depo_.messages(sohbet);
        // A QCoro task starts when it is called, not when it is awaited, so both requests are out
        // before the first wait below.
        QCoro::Task<> isaret = depo_.markRead(sohbet);
        QList<TeamsMessage> sayfa = co_await sayfaOkumasi;
        if (!ben)
            co_return;
        co_await isaret;
        if (!ben)
            co_return;
        // A receiver may close the view in answer to the signal, hence the test that follows
        // although nothing was awaited.
        Q_EMIT okundu();
        if (!ben)
            co_return;
        // Done while yukleniyor_ is still set: the scroll value that listeyiKur writes can then
        // not be taken for a scroll to the top that asks for older messages.
        listeyiKur(sayfa);
        // The list is still hidden behind the loading page (and unsized): its place is the body's.
        if (isVisible())
            static_cast<SohbetCizici *>(liste_->itemDelegate())
                ->sonlariOlc(liste_->parentWidget()->width(), liste_->parentWidget()->height());
        yukleniyor_ = false;
        // A page that is not full reaches back to the first message, so scrolling up need not ask
        // for more.
        if (sayfa.size() < kSayfaBoyu)
            basaUlasildi_ = true;
        teamsOkunmamisProvider(kapsayici_).yenile();
        ciz();
        // Without animation, since the member should find the newest message on opening and not
        // watch the way there.
        asagiKaydir(false);
        // The member opened the conversation to write in it.
        if (isVisible() && !yazici_->hasFocus())
            yazici_->setFocus();
        durumYokla();
        sabitleriYukle();
        yoklamayiBaslat();
        // The first page may already show a message whose answer was lost in an earlier run; its
        // strip then goes without waiting for a poll.
        yoklamadaKapat(mesajlar_);
    } catch (const std::exception &h) {
        if (!ben)
            co_return;
        // No poll was started on this path, so the view stays on the error page until the retry
        // runs yukle again.
        hata_ = hataMetni(h);
        yukleniyor_ = false;
        ciz();
    }
}

QCoro::Task<> TeamsSohbet::yenile() {
    // While yukle is at work the list is its to build; a poll's answer in between would be merged
    // into a state about to be replaced.
    if (yukleniyor_)
        co_return;
    QPointer<TeamsSohbet> ben(this);
    QList<TeamsMessage> sayfa;
    try {
        // A failed poll is dropped without a word, as the next one follows in three seconds and
        // the rows on screen remain usable.
        sayfa = co_await depo_.messages(hedef_.conversationId);
    } catch (const std::exception &) {
        co_return;
    }
    if (!ben)
        co_return;
    // Counts the polls that were answered. yoklamaBirlestir gets the number and decides with it
    // whether the pinned messages are read again.
    ++yoklamaSayisi_;
    const YoklamaSonucu s = yoklamaBirlestir(mesajlar_, sayfa, yoklamaSayisi_);
    if (s.sabitleriOku)
        sabitleriYukle();
    // The usual case in a quiet conversation: no rows are rebuilt and nothing is redrawn.
    if (!s.degisti && s.yeniler.isEmpty())
        co_return;
    bool baskasindan = false;
    for (const TeamsMessage &m : s.yeniler)
        if (m.senderId && *m.senderId != benim_)
            baskasindan = true;
    // Asked before listeyiKur makes the range longer; afterwards a reader at the end could look
    // like one who had scrolled up.
    const bool altta = enAltta();
    listeyiKur(s.liste);
    const auto varMi = [this](qint64 id) {
        return std::any_of(mesajlar_.cbegin(), mesajlar_.cend(),
                           [id](const TeamsMessage &m) { return m.id == id; });
    };
    // A reply to a message that has gone is dropped but its text stays. An edit of such a message
    // is dropped with its text, which would otherwise be sent as a new message.
    if (yanit_ && !varMi(yanit_->id))
        yanit_.reset();
    if (duzenleme_ && !varMi(duzenleme_->id)) {
        duzenleme_.reset();
        yaziciyiBosalt();
    }
    yoklamadaKapat(s.yeniler);
    ciz();
    if (s.yeniler.isEmpty())
        co_return;
    // Whoever reads further up is left in place; the new rows wait below.
    if (altta)
        asagiKaydir(true);
    if (baskasindan) {
        // Marked as read only for messages from others. The unread count is refreshed after the
        // answer, so that it is read with the mark already made.
        co_await depo_.markRead(hedef_.conversationId);
        if (!ben)
            co_return;
        teamsOkunmamisProvider(kapsayici_).yenile();
        Q_EMIT okundu();
    }
}

// A poll (or the first page) that shows an open send's message settles it as stored: the
// composer clears when it still holds that text.
void TeamsSohbet::yoklamadaKapat(const QList<TeamsMessage> &yeniler) {
    // Matches open sends against messages that have just come in. A match has to be one's own,
    // newer than what was known at the send, and equal in text and reply, or in file name for an
    // attachment.
    for (TeamsMesajAkisi *a : akislar_->acik()) {
        if (a->sorguluyor())
            continue;
        const Json govde = a->govde().value_or(Json::object());
        // The highest id known when the send began. If that was 812, an older own “Tamam” with id
        // 800 does not settle a new “Tamam”, but one with id 815 does.
        const qint64 sonra = a->ek().value("enYuksek", qint64(0));
        const bool mesajMi = a == &akislar_->mesaj();
        const QString metin = QString::fromStdString(govde.value("body", std::string()));
        const QString dosya = QString::fromStdString(govde.value("ad", std::string()));
        std::optional<qint64> yanit;
        if (govde.contains("reply_to_id") && govde["reply_to_id"].is_number_integer())
            yanit = govde["reply_to_id"].get<qint64>();
        const bool bulundu = std::any_of(yeniler.cbegin(), yeniler.cend(), [&](const TeamsMessage &m) {
            if (!m.senderId || *m.senderId != benim_ || m.id <= sonra)
                return false;
            // The reply target is compared as well, so the same words sent as an answer to another
            // message do not count.
            if (mesajMi)
                return m.body.trimmed() == metin && m.replyToId == yanit;
            return m.attachmentName.value_or(QString()) == dosya;
        });
        if (!bulundu)
            continue;
        QPointer<TeamsSohbet> ben(this);
        // Arguments instead of captures, as this coroutine goes on after the loop and its closure
        // have ended. The text is compared again after the wait, because the member may have typed
        // on by then.
        [](QPointer<TeamsSohbet> ben, QPointer<TeamsMesajAkisi> akis, bool mesajMi,
           QString metin) -> QCoro::Task<> {
            if (!akis)
                co_return;
            co_await akis->kaydedildiSay();
            if (!ben)
                co_return;
            if (mesajMi && ben->yaziciMetni() == metin) {
                ben->yaziciyiBosalt();
                ben->yanit_.reset();
            }
            ben->ciz();
        }(ben, QPointer<TeamsMesajAkisi>(a), mesajMi, metin);
    }
}

QCoro::Task<> TeamsSohbet::eskileriYukle() {
    // Scrolling fires this many times near the top; the flag lets one request run at a time, and
    // basaUlasildi_ ends the asking for good.
    if (eskiYukleniyor_ || basaUlasildi_ || mesajlar_.isEmpty())
        co_return;
    QPointer<TeamsSohbet> ben(this);
    eskiYukleniyor_ = true;
    // The smallest id held is the border for the next page. It is searched for, so this does not
    // depend on the list's order.
    qint64 enEski = mesajlar_.first().id;
    for (const TeamsMessage &m : std::as_const(mesajlar_))
        enEski = std::min(enEski, m.id);
    QList<TeamsMessage> sayfa;
    bool basarisiz = false;
    try {
        sayfa = co_await depo_.messages(hedef_.conversationId, enEski);
    } catch (const std::exception &) {
        basarisiz = true;
    }
    if (!ben)
        co_return;
    // Cleared before the look at the outcome, so that after a failure the next scroll to the top
    // can try again.
    eskiYukleniyor_ = false;
    if (basarisiz)
        co_return;
    // An empty page means the beginning was reached exactly at a page's end.
    if (sayfa.isEmpty()) {
        basaUlasildi_ = true;
        Q_EMIT degisti();
        co_return;
    }
    // The message at the top of the view stays at the same pixel row.
    QScrollBar *c = liste_->verticalScrollBar();
    // The same anchoring as in capayiKoru, but without its jump to the bottom and with another way
    // out when the anchor row is missing.
    const QModelIndex ustteki = liste_->indexAt(QPoint(4, 1));
    const std::optional<qint64> capa =
        ustteki.isValid() ? std::optional<qint64>(model_->data(ustteki, Qt::UserRole).toLongLong())
                          : std::nullopt;
    const int capaUst = ustteki.isValid() ? liste_->visualRect(ustteki).top() : 0;
    const int oncekiDeger = c->value(), oncekiEnFazla = c->maximum();
    listeyiKur(eskileriEkle(mesajlar_, sayfa));
    if (sayfa.size() < kSayfaBoyu)
        basaUlasildi_ = true;
    // Needed before the rows are asked for their place. The older rows carry no estimate and are
    // measured in this layout.
    liste_->doItemsLayout();
    const int yeniSatir = capa ? satir(*capa) : -1;
    if (yeniSatir >= 0) {
        const int simdiUst = liste_->visualRect(model_->index(yeniSatir)).top();
        c->setValue(c->value() + (simdiUst - capaUst));
    } else {
        // Keeps the distance to the end instead: at value 40 with the maximum going from 1000 to
        // 3500, the view moves to 40 + 2500 = 2540.
        c->setValue(oncekiDeger + (c->maximum() - oncekiEnFazla));
    }
    ciz();
}

// Brings a message into view and highlights it for a moment, fetching older pages first if it is
// not loaded. Used by a click on a quote and by the pinned bar.
QCoro::Task<> TeamsSohbet::mesajaGit(qint64 mesajId) {
    QPointer<TeamsSohbet> ben(this);
    // Looks through the messages, not the rows. A message that is loaded but has no row ends the
    // search at once and is reported as not found, instead of causing pages to be fetched in vain.
    const auto tumundeVar = [this, mesajId] {
        return std::any_of(mesajlar_.cbegin(), mesajlar_.cend(),
                           [mesajId](const TeamsMessage &m) { return m.id == mesajId; });
    };
    int sayfalar = 0;
    while (!tumundeVar() && !basaUlasildi_ && sayfalar < kEskiSayfaSiniri) {
        ++sayfalar;
        const int once = int(mesajlar_.size());
        co_await eskileriYukle();
        if (!ben)
            co_return;
        if (mesajlar_.size() == once && !basaUlasildi_)
            break; // the page could not be read
    }
    const int s = satir(mesajId);
    if (s < 0) {
        bildir(this, QStringLiteral("Mesaj bulunamadı (silinmiş ya da çok eski olabilir)."));
        co_return;
    }
    // The earlier highlight is moved, not added to: both rows are announced, so the old one is
    // drawn without it.
    const std::optional<qint64> onceki = vurgulu_;
    vurgulu_ = mesajId;
    if (onceki && satir(*onceki) >= 0)
        model_->satirDegisti(satir(*onceki));
    model_->satirDegisti(s);
    liste_->doItemsLayout();
    const QRect r = liste_->visualRect(model_->index(s));
    QScrollBar *c = liste_->verticalScrollBar();
    // Puts the row about three tenths down the free height. With a viewport of 600, a row of 100
    // whose top is at 900 and a value of 2000, the target is 2000 + 900 - 150 = 2750, which leaves
    // 150 px above the row.
    const int hedefDeger = c->value() + r.top() - int(0.3 * (liste_->viewport()->height() - r.height()));
    c->setValue(std::clamp(hedefDeger, 0, c->maximum()));
    // A second jump within the time restarts it, so the new highlight gets its full length.
    if (vurguDurdur_)
        vurguDurdur_();
    vurguDurdur_ = saat_.zamanla(this, kVurguMs, false, [ben, mesajId] {
        // Compared with the id, so that a timer from an earlier jump cannot take away a newer
        // highlight.
        if (!ben || ben->vurgulu_ != mesajId)
            return;
        ben->vurgulu_.reset();
        if (const int s = ben->satir(mesajId); s >= 0)
            ben->model_->satirDegisti(s);
        Q_EMIT ben->degisti();
    });
    Q_EMIT degisti();
}

QCoro::Task<> TeamsSohbet::durumYokla() {
    QPointer<TeamsSohbet> ben(this);
    const TeamsConvState d = co_await depo_.convState(hedef_.conversationId);
    if (!ben)
        co_return;
    // Most polls bring nothing new, and this spares the list a repaint every three seconds.
    const bool ayni = d.lastReadId == durum_.lastReadId && d.lastDeliveredId == durum_.lastDeliveredId &&
                      d.typingName == durum_.typingName;
    if (ayni)
        co_return;
    durum_ = d;
    altBasligiCiz();
    // A repaint is enough: girdi works out the delivery marks from durum_ for each row it draws.
    liste_->viewport()->update();
    Q_EMIT degisti();
}

QCoro::Task<> TeamsSohbet::sabitleriYukle() {
    QPointer<TeamsSohbet> ben(this);
    QList<TeamsPinned> l = co_await depo_.pinned(hedef_.conversationId);
    if (!ben)
        co_return;
    sabitler_ = std::move(l);
    // The list may have become shorter than the place the member had reached, so the bar starts
    // from the first again.
    if (sabitIndeks_ >= sabitler_.size())
        sabitIndeks_ = 0;
    ustCubuguCiz();
    Q_EMIT degisti();
}

QCoro::Task<> TeamsSohbet::engellileriYukle() {
    QPointer<TeamsSohbet> ben(this);
    try {
        // A failure leaves engelliler_ as it was, and the conversation stays usable without the
        // filter; hence the empty handler.
        const QList<qint64> l = co_await depo_.blockedUserIds();
        if (!ben)
            co_return;
        engelliler_ = QSet<qint64>(l.cbegin(), l.cend());
        // The same messages again, this time with the new filter: listeyiKur computes the rows
        // afresh and finds which went.
        listeyiKur(mesajlar_);
        ciz();
    } catch (const std::exception &) {
    }
}

void TeamsSohbet::sabiteGit() {
    if (sabitler_.isEmpty())
        return;
    const int i = std::clamp(sabitIndeks_, 0, int(sabitler_.size()) - 1);
    const qint64 id = sabitler_.at(i).id;
    // Moves on by one for the next click and starts over after the last: with three pinned
    // messages, a click at index 2 jumps to that one and leaves the bar at 0.
    sabitIndeks_ = (i + 1) % int(sabitler_.size());
    ustCubuguCiz();
    mesajaGit(id);
}

QCoro::Task<> TeamsSohbet::gonder() {
    const QString metin = yaziciMetni();
    // The button is disabled during a send, but Enter still comes through the event filter and has
    // to be stopped here.
    if (gonderiliyor_)
        co_return;
    // An empty text is passed on for an edit, as duzenlemeGonder may accept it for a message with
    // an attachment; an empty new message ends here.
    if (duzenleme_)
        co_await duzenlemeGonder(metin);
    else if (!metin.isEmpty())
        co_await mesajGonder(metin);
}

// Sends the text through the message flow, which calls gonderim with the request id. The composer
// is not cleared until the answer is in, so a failure costs the member nothing.
QCoro::Task<> TeamsSohbet::mesajGonder(QString metin) {
    QPointer<TeamsSohbet> ben(this);
    gonderiliyor_ = true;
    yaziciyiCiz();
    const qint64 sohbet = hedef_.conversationId;
    // Fixed now: the member may pick another message to reply to before the answer comes.
    const std::optional<qint64> yanit = yanit_ ? std::optional<qint64>(yanit_->id) : std::nullopt;
    // The flow keeps this with the open send. The constructor and yoklamadaKapat read the same
    // keys again, so a change of name here has to be made there too.
    Json govde{{"body", metin.toStdString()}, {"reply_to_id", yanit ? Json(*yanit) : Json()}};
    qint64 enYuksek = 0;
    // The mark yoklamadaKapat later uses to tell the lost message from older ones with the same
    // text.
    for (const TeamsMessage &m : std::as_const(mesajlar_))
        enYuksek = std::max(enYuksek, m.id);
    Json ek{{"enYuksek", enYuksek}};
    TeamsRepository *depo = &depo_;
    // Holds the repository and values instead of the view, because the flow may call it again for
    // a retry long after this method has ended.
    TeamsMesajAkisi::Gonderim gonderim = [depo, sohbet, metin, yanit](QString kimlik) {
        return depo->postMessage(sohbet, metin, yanit, std::move(kimlik));
    };
    TeamsMesajAkisi *akis = &akislar_->mesaj();
    QPointer<TeamsMesajAkisi> a(akis);
    QCoro::Task<TeamsAdimi<TeamsMessage>> adim =
        teamsYaz(*akis, std::move(govde), std::move(gonderim), std::move(ek));
    const auto [m, durumHatasi] = co_await adim;
    // The view may have gone while the message went out: nothing of it is touched then.
    if (!ben || !a)
        co_return;
    gonderiliyor_ = false;
    // A message means it is stored, durumHatasi is a text to show, and otherwise the flow's own
    // state tells of an error. If none applies the text stays in the composer, and belirsiziCiz
    // shows the strip for a send that is still open.
    if (m) {
        gonderildi(*m, metin);
    } else if (durumHatasi) {
        bildir(this, *durumHatasi);
    } else if (akis->asama() == YazmaAsamasi::hata && akis->hata()) {
        bildir(this, hataMetni(*akis->hata()));
    }
    ciz();
    belirsiziCiz();
    yazici_->setFocus();
}

void TeamsSohbet::gonderildi(const TeamsMessage &m, const QString &metin) {
    // Only the text that went is cleared: what was typed meanwhile stays.
    if (yaziciMetni() == metin)
        yaziciyiBosalt();
    yanit_.reset();
    // A poll may have brought the message before the answer came; adding it again would show it
    // twice.
    const bool var = std::any_of(mesajlar_.cbegin(), mesajlar_.cend(),
                                 [&m](const TeamsMessage &x) { return x.id == m.id; });
    if (!var) {
        QList<TeamsMessage> yeni = mesajlar_;
        yeni.append(m);
        listeyiKur(yeni);
    }
    ciz();
    asagiKaydir(true);
}

QCoro::Task<> TeamsSohbet::duzenlemeGonder(QString metin) {
    // A copy, because a poll or a deletion may reset duzenleme_ during the wait below.
    const TeamsMessage hedef = *duzenleme_;
    // Nothing was changed, so the edit is closed without a request and the message gets no edited
    // mark.
    if (metin == hedef.body.trimmed()) {
        yanitVazgec();
        co_return;
    }
    // A message may lose its whole text only if an attachment is left to show; otherwise the edit
    // just stays open.
    if (metin.isEmpty() && !hedef.hasAttachment())
        co_return;
    QPointer<TeamsSohbet> ben(this);
    gonderiliyor_ = true;
    yaziciyiCiz();
    try {
        const TeamsMessage donen = co_await depo_.editMessage(hedef.id, metin);
        if (!ben)
            co_return;
        gonderiliyor_ = false;
        if (yaziciMetni() == metin)
            yaziciyiBosalt();
        // If the answer carries no text although some was sent, the row shows what was typed; a
        // missing edit time is filled from the local clock.
        const QString body = donen.body.isEmpty() && !metin.isEmpty() ? metin : donen.body;
        const QString zaman = donen.editedAt.value_or(saat_.simdi().toString(Qt::ISODate));
        mesajDegistir(kopya(hedef, body, zaman));
        duzenleme_.reset();
    } catch (const std::exception &h) {
        if (!ben)
            co_return;
        // The edit and its text stay, so the member can send it again after the notice.
        gonderiliyor_ = false;
        bildir(this, hataMetni(h));
    }
    ciz();
    yazici_->setFocus();
}

void TeamsSohbet::yanitla(const TeamsMessage &mesaj) {
    // During an edit the composer holds the old message's text, which must not go out as the
    // reply. A draft typed outside an edit is kept.
    if (duzenleme_)
        yaziciyiBosalt();
    duzenleme_.reset();
    yanit_ = mesaj;
    ciz();
    yazici_->setFocus();
}

void TeamsSohbet::duzenle(const TeamsMessage &mesaj) {
    yanit_.reset();
    duzenleme_ = mesaj;
    // Loading the text to be edited is not typing, so no signal goes out for it.
    icDegisiklik_ = true;
    yazici_->setPlainText(mesaj.body);
    icDegisiklik_ = false;
    yazici_->moveCursor(QTextCursor::End);
    ciz();
    yazici_->setFocus();
}

void TeamsSohbet::yanitVazgec() {
    if (!yanit_ && !duzenleme_)
        return;
    // Giving up a reply keeps what was typed, since it may still be sent as a plain message;
    // giving up an edit removes the message's own text.
    if (duzenleme_)
        yaziciyiBosalt();
    yanit_.reset();
    duzenleme_.reset();
    ciz();
}

void TeamsSohbet::mesajDegistir(const TeamsMessage &mesaj) {
    // Changed in a copy, because listeyiKur finds the altered rows by comparing with mesajlar_. An
    // id that is not in the list changes nothing.
    QList<TeamsMessage> yeni = mesajlar_;
    for (TeamsMessage &m : yeni)
        if (m.id == mesaj.id)
            m = mesaj;
    listeyiKur(yeni);
    ciz();
}

void TeamsSohbet::mesajSil(qint64 mesajId) {
    QList<TeamsMessage> yeni;
    for (const TeamsMessage &m : std::as_const(mesajlar_))
        if (m.id != mesajId)
            yeni.append(m);
    // Taking out a shown row leaves fewer ids than before, which is the reset case in listeyiKur.
    listeyiKur(yeni);
    if (yanit_ && yanit_->id == mesajId)
        yanit_.reset();
    if (duzenleme_ && duzenleme_->id == mesajId) {
        duzenleme_.reset();
        yaziciyiBosalt();
    }
    ciz();
}

void TeamsSohbet::engelle(qint64 kullaniciId) {
    engelliler_.insert(kullaniciId);
    // The member's messages stay in mesajlar_; just the rows are worked out again with the longer
    // filter.
    listeyiKur(mesajlar_);
    ciz();
}

TeamsMessage TeamsSohbet::kopya(const TeamsMessage &mesaj, std::optional<QString> body,
                                std::optional<QString> editedAt, std::optional<QString> pinnedAt,
                                std::optional<bool> sabit) const {
    // Mind the order: mesajKopyasi takes sabit before pinnedAt, the other way round than this
    // method does.
    return mesajKopyasi(mesaj, body, editedAt, sabit, pinnedAt, saat_.simdi());
}

void TeamsSohbet::yaziyorSinyali() {
    if (yaziciMetni().isEmpty())
        return;
    // The steady count, not the time of day, so a changed system clock neither blocks the signal
    // nor doubles it. Keys pressed at 0, 1000 and 2600 ms signal at 0 and at 2600.
    const qint64 simdi = saat_.ms();
    if (sonYaziyor_ && simdi - *sonYaziyor_ < kYaziyorMs)
        return;
    sonYaziyor_ = simdi;
    // Not waited for: typing must not depend on the network, and the repository lets no failure
    // out of this call.
    depo_.sendTyping(hedef_.conversationId);
}

void TeamsSohbet::geriGoster(bool goster) {
    if (geriDugmesi_)
        geriDugmesi_->setVisible(goster);
}

void TeamsSohbet::asagiKaydir(bool animasyonlu) {
    QPointer<TeamsSohbet> ben(this);
    // Put off by one turn of the event loop, so that a page just shown has its size and pending
    // layouts are done before the end is looked up.
    QTimer::singleShot(0, this, [ben, animasyonlu] {
        if (!ben)
            return;
        QScrollBar *c = ben->liste_->verticalScrollBar();
        // Set by hand, so that the range growing in the layout below, or later through pictures,
        // is followed to the new end.
        ben->altaYapisik_ = true;
        ben->liste_->doItemsLayout();
        // An animation nobody sees would leave a hidden view short of the end for its length, so
        // it jumps.
        if (!animasyonlu || !ben->isVisible()) {
            c->setValue(c->maximum());
            return;
        }
        auto *kayma = new QPropertyAnimation(c, "value", ben);
        kayma->setDuration(240);
        kayma->setEasingCurve(QEasingCurve::OutCubic);
        kayma->setStartValue(c->value());
        kayma->setEndValue(c->maximum());
        kayma->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

QCoro::Task<> TeamsSohbet::dosyaSec() {
    QPointer<TeamsSohbet> ben(this);
    QStringList uzantilar;
    for (const QString &u : dosyaUzantilari())
        uzantilar << QStringLiteral("*.") + u;
    const QString suzgec = QStringLiteral("Dosyalar (%1)").arg(uzantilar.join(QLatin1Char(' ')));
    const QStringList yollar =
        QFileDialog::getOpenFileNames(this, QStringLiteral("Dosya ekle"), QString(), suzgec);
    // The file dialog runs an event loop of its own, in which the view may be closed; hence the
    // test although nothing was awaited.
    if (!ben || yollar.isEmpty())
        co_return;
    co_await dosyalariGonder(yollar);
}

QCoro::Task<> TeamsSohbet::dosyalariGonder(QStringList yollar) {
    QPointer<TeamsSohbet> ben(this);
    // The files go one after the other, each after the answer to the one before. A refused or
    // unreadable file is reported and passed over, and the rest still go.
    for (const QString &yol : std::as_const(yollar)) {
        const QFileInfo bilgi(yol);
        const QString ad = bilgi.fileName();
        // Checked by the size on disk, so a file that is too large is not read into memory first.
        if (const std::optional<QString> red = dosyaReddi(ad, bilgi.size())) {
            bildir(this, *red);
            continue;
        }
        QFile dosya(yol);
        if (!dosya.open(QIODevice::ReadOnly)) {
            bildir(this, ad + QStringLiteral(": dosya okunamadı."));
            continue;
        }
        QByteArray icerik = dosya.readAll();
        co_await dosyaGonder(ad, std::move(icerik));
        if (!ben)
            co_return;
    }
}

QCoro::Task<> TeamsSohbet::dosyaGonder(QString ad, QByteArray icerik) {
    // Checked again with the bytes in hand, as the file may have changed between the size test and
    // the reading.
    if (const std::optional<QString> red = dosyaReddi(ad, icerik.size())) {
        bildir(this, *red);
        co_return;
    }
    QPointer<TeamsSohbet> ben(this);
    ++yuklemeler_;
    ustCubuguCiz();
    TeamsMesajAkisi *akis = &akislar_->dosya(ad, icerik.size());
    // A member function: Qt refuses a unique connection to a functor, and the band would never
    // clear.
    connect(akis, &YazmaAkisiTemeli::degisti, this, &TeamsSohbet::belirsiziCiz, Qt::UniqueConnection);
    QPointer<TeamsMesajAkisi> a(akis);
    const qint64 sohbet = hedef_.conversationId;
    qint64 enYuksek = 0;
    for (const TeamsMessage &m : std::as_const(mesajlar_))
        enYuksek = std::max(enYuksek, m.id);
    // The request kept with an open send names the file and its size, not its content;
    // yoklamadaKapat recognises the message by the name.
    Json govde{{"ad", ad.toStdString()}, {"boyut", icerik.size()}};
    Json ek{{"enYuksek", enYuksek}};
    TeamsRepository *depo = &depo_;
    // The function keeps the bytes, shared and not duplicated, so a retry during this run sends
    // the same content.
    TeamsMesajAkisi::Gonderim gonderim = [depo, sohbet, icerik, ad](QString kimlik) {
        return depo->postAttachment(sohbet, icerik, ad, std::move(kimlik));
    };
    QCoro::Task<TeamsAdimi<TeamsMessage>> adim =
        teamsYaz(*akis, std::move(govde), std::move(gonderim), std::move(ek));
    const auto [m, durumHatasi] = co_await adim;
    if (!ben)
        co_return;
    // Taken back before the outcome is looked at, and without asking whether the flow still
    // exists; otherwise the upload line would stay for good.
    --yuklemeler_;
    if (m) {
        if (!std::any_of(mesajlar_.cbegin(), mesajlar_.cend(),
                         [&](const TeamsMessage &x) { return x.id == m->id; })) {
            QList<TeamsMessage> yeni = mesajlar_;
            yeni.append(*m);
            listeyiKur(yeni);
        }
        asagiKaydir(true);
    } else if (durumHatasi) {
        bildir(this, *durumHatasi);
    } else if (a && a->asama() == YazmaAsamasi::hata && a->hata()) {
        bildir(this, hataMetni(*a->hata()));
    }
    ciz();
    belirsiziCiz();
}

QCoro::Task<> TeamsSohbet::mesajMenusu(TeamsMessage mesaj, QPoint konum) {
    QPointer<TeamsSohbet> ben(this);
    co_await mesajMenusuAc(ben, std::move(mesaj), konum);
}

bool TeamsSohbet::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == yazici_ && olay->type() == QEvent::KeyPress) {
        auto *t = static_cast<QKeyEvent *>(olay);
        // A key held down repeats: Enter would send again and again, and Escape would go on from
        // closing the reply bar to whatever lies behind it.
        if (t->isAutoRepeat() &&
            (t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter || t->key() == Qt::Key_Escape))
            return true;
        // Without a reply or an edit to close, Escape is passed on, so that the surroundings can
        // use it.
        if (t->key() == Qt::Key_Escape) {
            if (yanit_ || duzenleme_) {
                yanitVazgec();
                return true;
            }
            return false;
        }
        // Shift with Enter is left to the composer as a line break. Plain Enter is swallowed, or
        // it would add an empty line to the text being sent.
        if ((t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter) &&
            !(t->modifiers() & Qt::ShiftModifier)) {
            gonder();
            return true;
        }
        return false;
    }
    if (nesne == liste_->viewport()) {
        switch (olay->type()) {
        case QEvent::MouseMove: {
            const QModelIndex i = liste_->indexAt(static_cast<QMouseEvent *>(olay)->position().toPoint());
            const int s = i.isValid() ? i.row() : -1;
            // Just the row left and the row entered are repainted, not the list. The old number is
            // tested against the row count, since the list may have become shorter since the last
            // move.
            if (s != uzerindeSatir_) {
                const int eski = uzerindeSatir_;
                uzerindeSatir_ = s;
                if (eski >= 0 && eski < ogeler_.size())
                    liste_->viewport()->update(liste_->visualRect(model_->index(eski)));
                if (s >= 0)
                    liste_->viewport()->update(liste_->visualRect(i));
            }
            break;
        }
        case QEvent::Leave:
            if (uzerindeSatir_ >= 0) {
                uzerindeSatir_ = -1;
                liste_->viewport()->update();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto *f = static_cast<QMouseEvent *>(olay);
            const QPoint yer = f->position().toPoint();
            const QModelIndex i = liste_->indexAt(yer);
            if (!i.isValid())
                break;
            const QRect r = liste_->visualRect(i);
            auto *cizici = static_cast<SohbetCizici *>(liste_->itemDelegate());
            const MesajBalonu b = cizici->balon(i.row());
            // The bubble knows its parts relative to its own corner, so the row's position is
            // taken off first.
            const MesajBalonu::Bolge bolge = b.bolge(yer - r.topLeft());
            // A copy, because the menu stays open while polls replace the list under it.
            const TeamsMessage m = mesajlar_.at(ogeler_.at(i.row()).indeks);
            // A system message has no menu, quote or file to act on; the click is used up.
            if (!m.senderId)
                return true;
            const QPoint genel = f->globalPosition().toPoint();
            // The dots are drawn on the hovered row alone, so a left press in their place on
            // another row does nothing.
            if (olay->type() == QEvent::MouseButtonPress) {
                // The dots act on press; a right click anywhere on the row opens the menu too.
                if (f->button() == Qt::RightButton ||
                    (f->button() == Qt::LeftButton && bolge == MesajBalonu::Bolge::menu &&
                     uzerindeSatir_ == i.row())) {
                    mesajMenusu(m, genel);
                    return true;
                }
                break;
            }
            if (f->button() != Qt::LeftButton)
                break;
            // Quotes and files act on the release, and just for the left button, so the press that
            // opens the menu does not set them off.
            if (bolge == MesajBalonu::Bolge::alinti && m.replyToId) {
                mesajaGit(*m.replyToId);
                return true;
            }
            // The click is used up even when the attachment has no address to open.
            if (bolge == MesajBalonu::Bolge::ek) {
                if (const std::optional<QUrl> adres = m.attachmentUrl(kapsayici_.al<HttpClient>().tabanUrl()))
                    siteyiAc(adres->toString());
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void TeamsSohbet::dragEnterEvent(QDragEnterEvent *olay) {
    // Under a dialog the view takes no files.
    if (DpxDiyalogKatmani::enUstteki(window()) || !olay->mimeData()->hasUrls()) {
        olay->ignore();
        return;
    }
    surukleniyor_ = true;
    surukleKatmaniKur();
    // Six pixels are left free on each side so that the dashed border stands clear of the edge;
    // raising puts the veil above parts made after it.
    surukleKatmani_->setGeometry(rect().adjusted(6, 6, -6, -6));
    surukleKatmani_->raise();
    surukleKatmani_->show();
    olay->acceptProposedAction();
}

void TeamsSohbet::dragLeaveEvent(QDragLeaveEvent *) {
    surukleniyor_ = false;
    if (surukleKatmani_)
        surukleKatmani_->hide();
}

void TeamsSohbet::dropEvent(QDropEvent *olay) {
    surukleniyor_ = false;
    // Hidden before the tests below: after a drop no leave event comes that would do it.
    if (surukleKatmani_)
        surukleKatmani_->hide();
    // A dialog may have opened since the drag entered, so the test from dragEnterEvent is made
    // again.
    if (DpxDiyalogKatmani::enUstteki(window()))
        return;
    QStringList yollar;
    // Links to the web have no file behind them and are passed over; a drop of nothing else sends
    // nothing.
    for (const QUrl &u : olay->mimeData()->urls())
        if (u.isLocalFile())
            yollar << u.toLocalFile();
    olay->acceptProposedAction();
    if (!yollar.isEmpty())
        dosyalariGonder(yollar);
}

void TeamsSohbet::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // An open veil follows the new size; a hidden one gets its place at the next drag.
    if (surukleKatmani_ && surukleKatmani_->isVisible())
        surukleKatmani_->setGeometry(rect().adjusted(6, 6, -6, -6));
    // The subtitle was shortened for the old width, so it is worked out again.
    altBasligiCiz();
}

} // namespace tarvix::teams
