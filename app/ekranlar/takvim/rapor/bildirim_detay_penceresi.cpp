#include "app/ekranlar/takvim/rapor/bildirim_detay_penceresi.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/takvim/etkinlik_detay_penceresi.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/rapor/tk_rapor.h"
#include "app/ekranlar/takvim/takvim_baslik.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// A notification's detail, read once per id while the session lasts.
class TkBildirimDetayKaynagi final : public SaglayiciAilesi<qint64, TkBildirimDetayi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TkBildirimDetayKaynagi(Kapsayici &oturum)
        : SaglayiciAilesi([o = &oturum](qint64 id) { return oku(o, id); }, &ModulAktarim::okumaTekrari) {}

private:
    static QCoro::Task<TkBildirimDetayi> oku(Kapsayici *oturum, qint64 id) {
        co_return co_await takvimIstemciProvider(*oturum).bildirimDetay(id);
    }
};

struct Satir {
    QString etiket{};
    QString metin{};
    std::optional<DpxPill::Veri> pil{};
    bool vurgulu = false;
    bool secilebilir = false;
};

struct Bolum {
    QString baslik{};
    QList<Satir> satirlar{};
    QRgb renk = gri400;
    // A text in a box instead of rows (the text as sent, the error).
    std::optional<QString> kutu{};
    bool hataKutusu = false;
};

QString gunVeSaat(const TkBildirimSatiri &s) {
    QString m = tkTarih(s.baslangicTarihi());
    if (!s.baslangicSaati().isEmpty())
        m += u' ' + s.baslangicSaati();
    return m;
}

QList<Bolum> bolumleriKur(const TkBildirimDetayi &d) {
    const TkBildirimSatiri &s = d.satir;
    Bolum etkinlik{.baslik = QStringLiteral("Etkinlik")};
    const QString baslik = s.gorunenBaslik();
    etkinlik.satirlar.append({QStringLiteral("Başlık"),
                              baslik.isEmpty() ? QStringLiteral("(Başlık yok)") : baslik, std::nullopt,
                              true});
    if (!s.baslikAnlik().isEmpty() && !s.etkinlikBasligi().isEmpty() &&
        s.baslikAnlik() != s.etkinlikBasligi())
        etkinlik.satirlar.append({QStringLiteral("Güncel Başlık"), s.etkinlikBasligi()});
    etkinlik.satirlar.append({QStringLiteral("Tür"), s.turAdi(), tkTurPili(s.tur())});
    etkinlik.satirlar.append({QStringLiteral("Etkinlik Tarihi"), gunVeSaat(s)});
    if (!s.konum().isEmpty())
        etkinlik.satirlar.append({QStringLiteral("Konum"), s.konum()});
    if (!s.refMetni().isEmpty())
        etkinlik.satirlar.append({QStringLiteral("Bağlantı"), s.refMetni()});
    if (!s.aciklama().trimmed().isEmpty())
        etkinlik.satirlar.append({QStringLiteral("Açıklama"), s.aciklama().trimmed()});

    Bolum bildirim{.baslik = QStringLiteral("Bildirim")};
    bildirim.satirlar.append({QStringLiteral("Kanal"), s.kanalAdi(), tkKanalPili(s.kanal())});
    bildirim.satirlar.append({QStringLiteral("Durum"), s.durumAdi(), tkBildirimDurumPili(s.durum())});
    bildirim.satirlar.append({QStringLiteral("Planlanma"), tkTarihSaat(s.planlanan())});
    bildirim.satirlar.append({QStringLiteral("Gönderim"), tkTarihSaat(s.gonderilme())});
    bildirim.satirlar.append({QStringLiteral("Okunma"), tkTarihSaat(s.okunma())});
    bildirim.satirlar.append({QStringLiteral("Deneme Sayısı"), QString::number(s.denemeSayisi())});
    if (!s.olusturma().trimmed().isEmpty())
        bildirim.satirlar.append({QStringLiteral("Oluşturulma"), tkTarihSaat(s.olusturma())});
    if (!s.guncelleme().trimmed().isEmpty())
        bildirim.satirlar.append({QStringLiteral("Son Güncelleme"), tkTarihSaat(s.guncelleme())});

    QList<Bolum> l{etkinlik, bildirim};
    Bolum kullanici{.baslik = QStringLiteral("Kullanıcı")};
    if (!s.kullaniciAdi().isEmpty())
        kullanici.satirlar.append({QStringLiteral("Ad Soyad"), s.kullaniciAdi()});
    if (!s.kullaniciEposta().isEmpty())
        kullanici.satirlar.append(
            {QStringLiteral("E-posta"), s.kullaniciEposta(), std::nullopt, false, true});
    if (!s.kullaniciTelefon().isEmpty())
        kullanici.satirlar.append(
            {QStringLiteral("Telefon"), s.kullaniciTelefon(), std::nullopt, false, true});
    if (!kullanici.satirlar.isEmpty())
        l.append(kullanici);
    if (!s.govdeAnlik().trimmed().isEmpty())
        l.append({.baslik = QStringLiteral("Bildirim Metni"), .kutu = s.govdeAnlik().trimmed()});
    if (!s.hata().isEmpty())
        l.append(
            {.baslik = QStringLiteral("Hata"), .renk = kirmizi600, .kutu = s.hata(), .hataKutusu = true});
    return l;
}

QLabel *duzEtiket(const QString &metin, qreal boyut, QRgb renk, QFont::Weight agirlik = QFont::Normal) {
    auto *e = dpxDuzEtiket(metin);
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return e;
}

QWidget *bolumKutusu(const Bolum &b) {
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("tk-detay-bolum"));
    k->setStyleSheet(
        QStringLiteral("#tk-detay-bolum { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(Tema::stilRengi(beyaz), Tema::stilRengi(Tema::kartKenari)));
    auto *d = dpxDikeyDuzen(k, 8, {14, 12, 14, 12});
    d->addWidget(duzEtiket(buyukHarf(b.baslik), 10.6, b.renk, QFont::ExtraBold));
    if (b.kutu) {
        QLabel *m = duzEtiket(*b.kutu, 12.2, b.hataKutusu ? kirmizi800 : gri700);
        m->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m->setObjectName(QStringLiteral("tk-detay-metin"));
        m->setContentsMargins(10, 10, 10, 10);
        const QRgb zemin = b.hataKutusu ? Tema::saydam(kirmizi500, 0x0D) : gri50;
        const QRgb cizgi = b.hataKutusu ? Tema::saydam(kirmizi500, 0x33) : gri200;
        m->setStyleSheet(m->styleSheet() +
                         QStringLiteral("background: %1; border: 1px solid %2; border-radius: 8px;")
                             .arg(Tema::stilRengi(zemin), Tema::stilRengi(cizgi)));
        d->addWidget(m);
        return k;
    }
    auto *izgara = new QGridLayout;
    izgara->setHorizontalSpacing(8);
    izgara->setVerticalSpacing(6);
    izgara->setColumnMinimumWidth(0, 116);
    izgara->setColumnStretch(1, 1);
    for (int i = 0; i < b.satirlar.size(); ++i) {
        const Satir &s = b.satirlar.at(i);
        QLabel *e = duzEtiket(s.etiket, 12, gri500);
        e->setWordWrap(false);
        izgara->addWidget(e, i, 0, Qt::AlignTop);
        if (s.pil) {
            auto *p = new DpxPill(*s.pil);
            izgara->addWidget(p, i, 1, Qt::AlignLeft | Qt::AlignTop);
        } else {
            QLabel *v = duzEtiket(s.metin, 12.6, s.metin == u"—" ? gri400 : gri900,
                                  s.vurgulu ? QFont::Bold : QFont::Normal);
            if (s.secilebilir)
                v->setTextInteractionFlags(Qt::TextSelectableByMouse);
            izgara->addWidget(v, i, 1);
        }
    }
    d->addLayout(izgara);
    return k;
}

QWidget *ertelemeBolumu(const QList<TkErtelemeKaydi> &l) {
    Bolum b{.baslik = QStringLiteral("Erteleme Geçmişi (%1)").arg(l.size())};
    QWidget *k = bolumKutusu(b);
    auto *d = static_cast<QVBoxLayout *>(k->layout());
    if (l.isEmpty()) {
        d->addWidget(duzEtiket(QStringLiteral("Erteleme yok."), 12, gri400));
        return k;
    }
    for (int i = 0; i < l.size(); ++i) {
        const TkErtelemeKaydi &e = l.at(i);
        auto *satir = new QWidget;
        satir->setObjectName(QStringLiteral("tk-erteleme-satiri"));
        auto *sd = dpxYatayDuzen(satir, 10);
        QLabel *no = duzEtiket(QString::number(i + 1), 10.6, turuncu700, QFont::ExtraBold);
        no->setFixedSize(22, 22);
        no->setAlignment(Qt::AlignCenter);
        no->setStyleSheet(no->styleSheet() + QStringLiteral("background: %1; border-radius: 11px;")
                                                 .arg(Tema::stilRengi(Tema::saydam(turuncu500, 0x24))));
        sd->addWidget(no, 0, Qt::AlignTop);
        auto *metinler = new QVBoxLayout;
        metinler->setSpacing(2);
        metinler->addWidget(
            duzEtiket(tkSure(e.dakika()) + QStringLiteral(" ertelendi"), 12.4, gri900, QFont::Bold));
        metinler->addWidget(duzEtiket(
            tkTarihSaat(e.eskiZaman()) + QStringLiteral("  →  ") + tkTarihSaat(e.yeniZaman()), 12, gri500));
        if (!e.olusturma().trimmed().isEmpty())
            metinler->addWidget(
                duzEtiket(QStringLiteral("İşlem: ") + tkTarihSaat(e.olusturma()), 11, gri400));
        sd->addLayout(metinler, 1);
        d->addWidget(satir);
    }
    return k;
}

// The window's body: the detail's states, and the detail once read.
class BildirimDetayKutusu : public QWidget {
public:
    BildirimDetayKutusu(Kapsayici &oturum, qint64 id)
        : oturum_(oturum), id_(id), izleme_(oturum.al<TkBildirimDetayKaynagi>().izle(id)) {
        setObjectName(QStringLiteral("tk-bildirim-detay"));
        duzen_ = dpxDikeyDuzen(this);
        connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
        ciz();
    }
    qint64 etkinlikId() const { return etkinlikId_; }
    // The window it is the body of; a detail already read gives it its title and button now.
    void pencereAyarla(DpxPencere *pencere) {
        pencere_ = pencere;
        pencereyiGuncelle();
    }

private:
    void pencereyiGuncelle() {
        const auto &d = izleme_.durum();
        if (!pencere_ || !d.deger)
            return;
        pencere_->baslikAyarla(QStringLiteral("Bildirim Detayı · ") + d.deger->satir.durumAdi());
        if (etkinlikId_ > 0) {
            QPointer<BildirimDetayKutusu> ben(this);
            pencere_->birincilAyarla(QStringLiteral("Etkinliği aç"), [ben] {
                if (ben)
                    dpxDiyalogKapat(ben, QVariant::fromValue(ben->etkinlikId_));
            });
        }
    }

    void ciz() {
        const auto &d = izleme_.durum();
        const int hal = d.deger ? 2 : d.hata ? 1 : 0;
        if (hal == hal_)
            return;
        hal_ = hal;
        if (icerik_)
            icerik_->deleteLater();
        if (d.deger) {
            auto *kaydirma = dpxKaydirmaAlani();
            kaydirma->setMinimumHeight(360);
            kaydirma->setWidget(new TkBildirimDetayGovdesi(*d.deger));
            icerik_ = kaydirma;
            etkinlikId_ = d.deger->satir.etkinlikId();
            pencereyiGuncelle();
        } else {
            QPointer<BildirimDetayKutusu> ben(this);
            icerik_ = tkDurumKarti(d.hata, [ben] {
                if (ben)
                    ben->oturum_.al<TkBildirimDetayKaynagi>().yenile(ben->id_);
            });
        }
        duzen_->addWidget(icerik_);
    }

    Kapsayici &oturum_;
    const qint64 id_;
    QPointer<DpxPencere> pencere_;
    TkBildirimDetayKaynagi::Izleme izleme_;
    QVBoxLayout *duzen_;
    QPointer<QWidget> icerik_;
    int hal_ = -1;
    qint64 etkinlikId_ = 0;
};

} // namespace

QList<std::pair<QString, QList<std::pair<QString, QString>>>>
TkBildirimDetayGovdesi::bolumler(const TkBildirimDetayi &d) {
    QList<std::pair<QString, QList<std::pair<QString, QString>>>> l;
    for (const Bolum &b : bolumleriKur(d)) {
        QList<std::pair<QString, QString>> satirlar;
        for (const Satir &s : b.satirlar)
            satirlar.append({s.etiket, s.metin});
        if (b.kutu)
            satirlar.append({QString(), *b.kutu});
        l.append({b.baslik, satirlar});
    }
    QList<std::pair<QString, QString>> ertelemeler;
    for (const TkErtelemeKaydi &e : d.ertelemeler)
        ertelemeler.append({tkSure(e.dakika()), tkTarihSaat(e.eskiZaman()) + QStringLiteral("  →  ") +
                                                    tkTarihSaat(e.yeniZaman())});
    l.append({QStringLiteral("Erteleme Geçmişi (%1)").arg(d.ertelemeler.size()), ertelemeler});
    return l;
}

TkBildirimDetayGovdesi::TkBildirimDetayGovdesi(const TkBildirimDetayi &detay, QWidget *ust) : QWidget(ust) {
    const QList<Bolum> b = bolumleriKur(detay);
    auto *d = dpxDikeyDuzen(this, 12, {0, 0, 6, 0});
    auto *gruplar = new QHBoxLayout;
    gruplar->setSpacing(14);
    auto *sol = new QVBoxLayout;
    sol->setSpacing(12);
    sol->addWidget(bolumKutusu(b.at(0)));
    sol->addWidget(bolumKutusu(b.at(1)));
    sol->addStretch(1);
    gruplar->addLayout(sol, 1);
    if (b.size() > 2) {
        auto *sag = new QVBoxLayout;
        sag->setSpacing(12);
        for (qsizetype i = 2; i < b.size(); ++i)
            sag->addWidget(bolumKutusu(b.at(i)));
        sag->addStretch(1);
        gruplar->addLayout(sag, 1);
    }
    d->addLayout(gruplar);
    d->addWidget(ertelemeBolumu(detay.ertelemeler));
    d->addStretch(1);
}

QCoro::Task<> bildirimDetayPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id) {
    QPointer<QWidget> b(baglam);
    auto *kutu = new BildirimDetayKutusu(oturum, id);
    auto *pencere = new DpxPencere({.baslik = QStringLiteral("Bildirim Detayı"),
                                    .govde = kutu,
                                    .enFazlaGenislik = 780,
                                    .birincilEylem = {},
                                    .birincilEtiket = {},
                                    .kapatIstendi = {},
                                    .vazgecEtiketi = QStringLiteral("Kapat")});
    pencere->setObjectName(QStringLiteral("takvim-bildirim-detay"));
    kutu->pencereAyarla(pencere);
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    const qint64 etkinlik = sonuc.isValid() ? sonuc.toLongLong() : 0;
    if (etkinlik <= 0 || !b)
        co_return;
    co_await etkinlikDetayPenceresi(b, oturum, etkinlik);
}

} // namespace tarvix
