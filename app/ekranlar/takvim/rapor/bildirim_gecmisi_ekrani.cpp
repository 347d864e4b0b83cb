#include "app/ekranlar/takvim/rapor/bildirim_gecmisi_ekrani.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/liste_sorgusu.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/takvim/rapor/bildirim_detay_penceresi.h"
#include "app/ekranlar/takvim/rapor/hatirlaticilar_ekrani.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/rapor/tk_csv_dugmesi.h"
#include "app/ekranlar/takvim/rapor/tk_hucreler.h"
#include "app/ekranlar/takvim/rapor/tk_rapor.h"
#include "app/ekranlar/takvim/rapor/tk_rapor_parcalari.h"
#include "app/ekranlar/takvim/takvim_baslik.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

constexpr int kHataUzunlugu = 500;

Ikon durumSimgesi(const QString &d) {
    if (d == u"pending")
        return Ikon{0xf252};
    if (d == u"sent")
        return Ikon{0xf1d8};
    if (d == u"read")
        return Ikon{0xf2b6};
    if (d == u"snoozed")
        return Ikon{0xf1da};
    if (d == u"failed")
        return Ikon{0xf071};
    if (d == u"cancelled")
        return Ikon{0xf05e};
    return Ikon{0xf111};
}

const QList<std::pair<QString, QString>> &kanallar() {
    static const QList<std::pair<QString, QString>> k{{QStringLiteral("panel"), QStringLiteral("Panel")},
                                                      {QStringLiteral("email"), QStringLiteral("E-posta")}};
    return k;
}

} // namespace

const QStringList &tkBildirimDurumlari() {
    static const QStringList l{QStringLiteral("pending"), QStringLiteral("sent"),
                               QStringLiteral("read"),    QStringLiteral("snoozed"),
                               QStringLiteral("failed"),  QStringLiteral("cancelled")};
    return l;
}

TkDurumKarti::TkDurumKarti(const QString &durum, std::function<void()> tik, QWidget *ust)
    : QWidget(ust), durum_(durum), tik_(std::move(tik)) {
    setObjectName(QStringLiteral("tk-durum-") + durum);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(62);
    ayarla(std::nullopt, false);
}

void TkDurumKarti::ayarla(std::optional<qint64> sayi, bool secili) {
    sayi_ = sayi;
    secili_ = secili;
    const QString ad = tkBildirimDurumAdi(durum_);
    setToolTip(secili ? QStringLiteral("Süzgeci kaldır")
                      : QStringLiteral("Yalnız \"") + ad + QStringLiteral("\" durumundakileri göster"));
    update();
}

QString TkDurumKarti::sayiMetni() const {
    return sayi_ ? QString::number(*sayi_) : QStringLiteral("—");
}

void TkDurumKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor c = QColor::fromRgba(tkBildirimDurumRengi(durum_));
    const QRectF alan = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    QColor zemin = secili_ ? c : QColor::fromRgba(beyaz);
    if (secili_)
        zemin.setAlphaF(0.06);
    QColor cizgi = secili_ ? c : QColor::fromRgba(uzerinde_ ? gri300 : Tema::kartKenari);
    if (secili_)
        cizgi.setAlphaF(0.7);
    p.setPen(QPen(cizgi, secili_ ? 1.5 : 1));
    p.setBrush(zemin);
    p.drawRoundedRect(alan, 12, 12);
    const QRectF kare(12, (height() - 36) / 2.0, 36, 36);
    QColor acik = c;
    acik.setAlphaF(0.12);
    p.setPen(Qt::NoPen);
    p.setBrush(acik);
    p.drawRoundedRect(kare, 10, 10);
    ikonCiz(p, kare, durumSimgesi(durum_), 14, c);
    const qreal x = kare.right() + 10;
    p.setPen(QColor::fromRgba(gri900));
    p.setFont(dpxYazi(19, QFont::ExtraBold));
    p.drawText(QRectF(x, 10, width() - x - 8, 26), Qt::AlignLeft | Qt::AlignVCenter, sayiMetni());
    p.setPen(QColor::fromRgba(gri500));
    p.setFont(dpxYazi(10.4, QFont::Bold));
    const QString ad = p.fontMetrics().elidedText(buyukHarf(tkBildirimDurumAdi(durum_)), Qt::ElideRight,
                                                  int(width() - x - 8));
    p.drawText(QRectF(x, 36, width() - x - 8, 16), Qt::AlignLeft | Qt::AlignVCenter, ad);
}

void TkDurumKarti::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tik_)
        tik_();
}

void TkDurumKarti::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    update();
}

void TkDurumKarti::leaveEvent(QEvent *) {
    uzerinde_ = false;
    update();
}

QList<DpxSutun> BildirimGecmisiEkrani::sutunlar() {
    return {DpxSutun::sabit(QStringLiteral("#"), 58),
            DpxSutun::esnek(QStringLiteral("Etkinlik Adı"), 26),
            DpxSutun::sabit(QStringLiteral("Tür"), 150),
            DpxSutun::sabit(QStringLiteral("Kanal"), 92),
            DpxSutun::sabit(QStringLiteral("Planlanma"), 118),
            DpxSutun::sabit(QStringLiteral("Gönderim"), 118),
            DpxSutun::sabit(QStringLiteral("Okunma"), 118),
            DpxSutun::sabit(QStringLiteral("Durum"), 110),
            DpxSutun::sabit(QStringLiteral("Erteleme"), 78, true),
            DpxSutun::esnek(QStringLiteral("Hata"), 14),
            DpxSutun::sabit(QString(), 30)};
}

DpxSatir BildirimGecmisiEkrani::_satir(const TkBildirimSatiri &s) {
    const QColor gri = QColor::fromRgba(gri500);
    const QString baslik = s.gorunenBaslik().isEmpty() ? QStringLiteral("(Başlık yok)") : s.gorunenBaslik();
    QList<DpxHucreSatiri> ad{
        {tkRenkNoktasi(s.renk()), DpxParca::metin(baslik, {.agirlik = QFont::DemiBold})}};
    if (!s.refMetni().isEmpty())
        ad.append({DpxParca::metin(s.refMetni(), {.boyut = 11, .renk = gri})});

    DpxHucre erteleme = tkGriTire();
    if (s.ertelemeSayisi() >= 1) {
        const QString son = s.sonErteleme().trimmed();
        erteleme =
            DpxHucre::parca(tkAmberPil(QString::number(s.ertelemeSayisi()) + QStringLiteral("×"),
                                       son.isEmpty() ? QStringLiteral("Ertelendi")
                                                     : QStringLiteral("Son erteleme: ") + tkTarihSaat(son)));
    }
    DpxHucre hata = tkGriTire();
    if (!s.hata().isEmpty()) {
        // A delivery error the server wrote is shown only when it is fit to show.
        const bool guvenli = ModulHatasi::guvenli(s.hata(), kHataUzunlugu);
        const QString metin = guvenli ? s.hata() : QStringLiteral("Teslim edilemedi");
        DpxParca p = DpxParca::metin(metin, {.renk = QColor::fromRgba(kirmizi800)});
        std::get<DpxParca::Metin>(p.icerik).ipucu = metin;
        hata = DpxHucre::satirlar({{p}});
    }
    return {DpxHucre::metin(QString::number(s.id()), {.boyut = 11.5, .renk = gri}),
            DpxHucre::satirlar(std::move(ad)),
            DpxHucre::pill(tkTurPili(s.tur())),
            DpxHucre::pill(tkKanalPili(s.kanal())),
            tkZamanHucresi(s.planlanan()),
            tkZamanHucresi(s.gonderilme()),
            tkZamanHucresi(s.okunma()),
            DpxHucre::pill(tkBildirimDurumPili(s.durum())),
            erteleme,
            hata,
            tkDetayHucresi(QStringLiteral("Bildirim detayı"), {})};
}

bool BildirimGecmisiEkrani::_aramayaUyar(const TkBildirimSatiri &s, const QString &arama) {
    const QString a = tkKucukHarf(arama.trimmed());
    if (a.isEmpty())
        return true;
    for (const QString &m : {s.gorunenBaslik(), s.etkinlikBasligi(), s.turAdi(), s.kanalAdi(), s.durumAdi(),
                             s.refMetni(), s.hata(), QString::number(s.id())})
        if (tkKucukHarf(m).contains(a))
            return true;
    return false;
}

BildirimGecmisiEkrani::BildirimGecmisiEkrani(Kapsayici &oturum, QWidget *ust)
    : TkRaporEkrani(oturum, QStringLiteral("BildirimGecmisiEkrani"), ust),
      liste_(new TkBildirimListesi(oturum.al<TkBildirimRaporu>(), TkBildirimSorgusu{}, this)) {
    sayfadaKal(*liste_);
    basligiKur(
        QStringLiteral("bildirim"), QStringLiteral("notifications"), QStringLiteral("bildirim_gecmisi"),
        [this] { return _harita(_sorgu()); }, [this] { _tazele(); });

    QList<QWidget *> karolar;
    for (const QString &d : tkBildirimDurumlari()) {
        auto *k = new TkDurumKarti(d, [this, d] { _suz({.durum = _sorgu().durum == d ? QString() : d}); });
        karolar_.append(k);
        karolar.append(k);
    }
    ustuneEkle(new TkIzgara(150, karolar));

    baslik_ = new TkRaporBasligi(Ikon{0xf1da}, mavi500, QStringLiteral("Bildirimler"),
                                 QStringLiteral("Size gönderilen hatırlatma bildirimleri"),
                                 [this](int b) { _suz({.boyut = b}); });
    bas_ = new TkTarihSecici(QStringLiteral("Planlanma Başlangıç"), 160,
                             [this](std::optional<QDate> g) { _suz({.bas = g}); });
    bit_ = new TkTarihSecici(QStringLiteral("Planlanma Bitiş"), 160,
                             [this](std::optional<QDate> g) { _suz({.bit = g}); });
    TkSecimSuzgeci::Secenekler durumlar;
    for (const QString &d : tkBildirimDurumlari())
        durumlar.append({d, tkBildirimDurumAdi(d)});
    durum_ = new TkSecimSuzgeci(
        QStringLiteral("Durum"), QString(), durumlar, [this](const QString &v) { _suz({.durum = v}); }, 140);
    kanal_ = new TkSecimSuzgeci(
        QStringLiteral("Kanal"), QString(), kanallar(), [this](const QString &v) { _suz({.kanal = v}); },
        130);
    tur_ = new TkSecimSuzgeci(
        QStringLiteral("Etkinlik Türü"), QString(), tkSuzgecTurleri(),
        [this](const QString &v) { _suz({.tur = v}); }, 160);
    aramaKutusu_ = new TkAramaKutusu(
        QStringLiteral("Bu sayfada ara…"), [this](const QString &m) { aramaAyarla(m); },
        QStringLiteral("Açık sayfadaki başlık, bağlantı ve hata metninde arar"));
    cubuk_ = new TkSuzgecCubugu({bas_, bit_, durum_, kanal_, tur_, aramaKutusu_}, [this] { _temizle(); });
    DpxListeKarti *kart = kartKur(sutunlar(), 1200, QStringLiteral("tk-bildirim-karti"));

    connect(kart->tablo(), &DpxTablo::satirTiklandi, this, [this](int i) {
        const auto &s = liste_->sonSayfa();
        if (!s)
            return;
        int n = -1;
        for (const TkBildirimSatiri &satir : s->satirlar)
            if (_aramayaUyar(satir, arama_) && ++n == i) {
                _detayAc(satir);
                return;
            }
    });
    connect(liste_, &SayfaliListeTemeli::degisti, this, [this] { ciz(); });
    setFocusPolicy(Qt::StrongFocus);
    ciz();
}

const TkBildirimSorgusu &BildirimGecmisiEkrani::_sorgu() const {
    return liste_->sorgu();
}

void BildirimGecmisiEkrani::_suz(const TkBildirimSorgusu::Degisim &degisim) {
    liste_->filtrele(_sorgu().kopya(degisim));
    ciz();
}

void BildirimGecmisiEkrani::_temizle() {
    aramaKutusu_->temizle();
    arama_.clear();
    liste_->filtrele(TkBildirimSorgusu{.boyut = _sorgu().boyut});
    ciz();
}

void BildirimGecmisiEkrani::_tazele() {
    liste_->tazele();
}

void BildirimGecmisiEkrani::aramaAyarla(const QString &metin) {
    if (arama_ == metin)
        return;
    arama_ = metin;
    ciz();
}

void BildirimGecmisiEkrani::_detayAc(const TkBildirimSatiri &satir) {
    if (aciliyor_ || satir.id() < 1)
        return;
    ac(satir.id());
}

QCoro::Task<> BildirimGecmisiEkrani::ac(qint64 id) {
    const AcikTut acik(this);
    co_await bildirimDetayPenceresi(this, oturum_, id);
}

QMap<QString, qint64> BildirimGecmisiEkrani::gosterilenOzet() const {
    const TkBildirimSorgusu &q = _sorgu();
    if (!q.durum.isEmpty() && ozetAnahtari_ && *ozetAnahtari_ == q.ozetAnahtari())
        return ozet_;
    const auto &s = liste_->sonSayfa();
    return s ? s->ozet : QMap<QString, qint64>{};
}

void BildirimGecmisiEkrani::ciz() {
    const TkBildirimSorgusu &q = _sorgu();
    tarihleriCiz(q.bas, q.bit);
    durum_->degerAyarla(q.durum);
    kanal_->degerAyarla(q.kanal);
    tur_->degerAyarla(q.tur);
    cubuk_->varsayilanDisiAyarla(_varsayilanDisi());

    const std::optional<TkBildirimSayfasi> &sayfa = liste_->sonSayfa();
    if (liste_->guncel() && q.durum.isEmpty()) {
        ozet_ = sayfa->ozet;
        ozetAnahtari_ = q.ozetAnahtari();
    }
    const QMap<QString, qint64> ozet = gosterilenOzet();
    for (TkDurumKarti *k : karolar_)
        k->ayarla(sayfa ? std::optional<qint64>(ozet.value(k->durum())) : std::nullopt,
                  q.durum == k->durum());

    std::optional<DpxListeKarti::Gorunum> g = sayfaGorunumu(
        *liste_, {.simge = Ikon{0xf1da}, .metin = QStringLiteral("Bu süzgeçlere uyan bildirim bulunamadı.")},
        QStringLiteral("tk-bildirim-bos"));
    if (!g)
        return;
    QList<TkBildirimSatiri> uyanlar;
    if (sayfa)
        for (const TkBildirimSatiri &s : sayfa->satirlar)
            if (_aramayaUyar(s, arama_))
                uyanlar.append(s);
    const bool aramayaUyanYok = g->hal == DpxListeKarti::Hal::liste && uyanlar.isEmpty();
    QPointer<BildirimGecmisiEkrani> ben(this);
    kart()->tabloUstuKoy(
        aramayaUyanYok ? QStringLiteral("arama-bos") : QString(), [aramayaUyanYok]() -> QWidget * {
            if (!aramayaUyanYok)
                return nullptr;
            auto *b =
                new DpxBos({.simge = Ikon{0xf002},
                            .baslik = QStringLiteral("Bu sayfada aramaya uyan bildirim yok."),
                            .metin = QStringLiteral("Diğer sayfalara bakın ya da aramayı temizleyin.")});
            b->setObjectName(QStringLiteral("tk-arama-bos"));
            return b;
        });
    kart()->ayarla(std::move(*g));
    if (kart()->hal() != DpxListeKarti::Hal::liste)
        return;
    kart()->tablo()->satirKurucuAyarla(int(uyanlar.size()), [uyanlar, ben](int i) {
        DpxSatir s = _satir(uyanlar.at(i));
        s.last() = tkDetayHucresi(QStringLiteral("Bildirim detayı"), [ben, satir = uyanlar.at(i)] {
            if (ben)
                ben->_detayAc(satir);
        });
        return s;
    });
    yerlesimiTamamla();
}

} // namespace tarvix
