#include "app/ekranlar/dijital/dosya/dijital_dosyalar_ekrani.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_baslik.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_gorsel.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_izgara.h"
#include "app/ekranlar/dijital/dj_yetkili_dugme.h"
#include "app/ekranlar/dijital/dosya/dijital_dosya_ekle_penceresi.h"
#include "app/ekranlar/dijital/dosya/dj_dosya_adayi.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <nlohmann/json.hpp>

#include <QClipboard>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// Data older than this has a file's signed address re-read before it is opened (the server's
// addresses hold for six hours).
constexpr qint64 kTazeSaniye = 5 * 3600;
constexpr std::chrono::seconds kBekleme{20};

// One line cut with an ellipsis at whatever width the card gives it.
class TekSatir : public QLabel {
public:
    TekSatir(const QString &metin, QWidget *ust) : QLabel(ust), tam_(metin) {
        setTextFormat(Qt::PlainText);
        setText(metin);
        setMinimumWidth(10);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(tam_, Qt::ElideRight, contentsRect().width()));
    }

private:
    QString tam_;
};

QLabel *tekSatir(const QString &metin, const QString &stil, QWidget *ust) {
    auto *l = new TekSatir(metin, ust);
    l->setStyleSheet(djStil(stil));
    return l;
}

void solgun(QWidget *w, qreal opaklik) {
    if (opaklik >= 1)
        return;
    auto *e = new QGraphicsOpacityEffect(w);
    e->setOpacity(opaklik);
    w->setGraphicsEffect(e);
}

QString kategoriEtiketi(const DjDosya &d, const DjSozluk &kategoriler) {
    if (!d.kategoriAd.isEmpty())
        return d.kategoriAd;
    const QString e = djEtiket(kategoriler, d.dosyaKategorisi);
    return e.isEmpty() ? d.dosyaKategorisi : e;
}

// The card's icon tile: the category's icon on its colour at 10 %, or an image file's thumbnail,
// fetched through the tokenless client once the tile is first painted (so a long archive asks
// only for what is seen).
class KategoriKaresi : public QWidget {
public:
    KategoriKaresi(Kapsayici &oturum, const DjDosya &d, QHash<QString, QPixmap> *onbellek, QWidget *ust)
        : QWidget(ust), oturum_(oturum), onbellek_(onbellek) {
        setFixedSize(40, 40);
        const QString kod = d.isLink ? djLinkKategorisi() : d.dosyaKategorisi;
        renk_ = djKategoriRengi(kod);
        ikon_ = d.isLink ? Ikon{0xf0c1} : djKategoriIkonu(kod);
        if (!d.isLink && djGorselUzanti(djUzanti(d.dosyaAdi)) && djGorselAdresi(d.adres))
            adres_ = d.adres;
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor zemin = renk_;
        zemin.setAlphaF(0.10);
        p.setPen(Qt::NoPen);
        p.setBrush(zemin);
        p.drawRoundedRect(rect(), 10, 10);
        if (!adres_.isEmpty()) {
            if (const auto it = onbellek_->constFind(adres_); it != onbellek_->constEnd() && !it->isNull()) {
                QPainterPath yol;
                yol.addRoundedRect(rect(), 10, 10);
                p.setClipPath(yol);
                p.drawPixmap(rect(), *it);
                return;
            }
            if (!istendi_) {
                istendi_ = true;
                const QString adres = adres_;
                QHash<QString, QPixmap> *onbellek = onbellek_;
                djGorselGetir(oturum_, adres, this, [this, adres, onbellek](const QImage &i) {
                    if (i.isNull())
                        return;
                    onbellek->insert(adres,
                                     QPixmap::fromImage(i.scaled(80, 80, Qt::KeepAspectRatioByExpanding,
                                                                 Qt::SmoothTransformation)));
                    update();
                });
            }
        }
        ikonCiz(p, QRectF(rect()), ikon_, 16, renk_);
    }

private:
    Kapsayici &oturum_;
    QHash<QString, QPixmap> *onbellek_;
    QColor renk_;
    Ikon ikon_;
    QString adres_;
    bool istendi_ = false;
};

DpxDugme *ikonDugme(Ikon ikon, const QString &ipucu, QRgb renk, std::function<void()> eylem, const char *ad) {
    auto *b = new DpxDugme({.simge = ikon, .eylem = std::move(eylem), .ipucu = ipucu, .ic = {8, 6, 8, 6}});
    b->setObjectName(QString::fromLatin1(ad));
    b->setStyleSheet(
        QStringLiteral("color: %1;").arg(Tema::stilRengi(b->eylemVar() ? renk : Tema::Palet::gri300)));
    return b;
}

} // namespace

DijitalDosyalarEkrani::DijitalDosyalarEkrani(Kapsayici &oturum, qint64 cariId, QWidget *ust)
    : DpxListeEkrani(ust), oturum_(oturum), cariId_(qMax<qint64>(0, cariId)),
      yetki_(dijitalYetkiProvider(oturum).izle(0)), simdi_([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("DijitalDosyalarEkrani"));
    setFocusPolicy(Qt::StrongFocus);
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
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalDosyalarEkrani::ciz);
    izle();
}

DijitalDosyalarEkrani::~DijitalDosyalarEkrani() = default;

void DijitalDosyalarEkrani::showEvent(QShowEvent *olay) {
    DpxListeEkrani::showEvent(olay);
    setFocus();
}

void DijitalDosyalarEkrani::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_F5 && olay->modifiers() == Qt::NoModifier) {
        tazele();
        return;
    }
    DpxListeEkrani::keyPressEvent(olay);
}

bool DijitalDosyalarEkrani::kendiVerisi() const {
    return izleme_.gecerli() && izleme_.durum().deger.has_value();
}

void DijitalDosyalarEkrani::izle() {
    if (izleme_.gecerli())
        disconnect(&izleme_.sinyal(), nullptr, this, nullptr);
    izleme_ = dijitalDosyaProvider(oturum_).izle({cariId_, kategori_});
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalDosyalarEkrani::ciz);
    ciz();
}

void DijitalDosyalarEkrani::tazele() {
    dijitalDosyaProvider(oturum_).yenile();
}

void DijitalDosyalarEkrani::cariSec(qint64 cariId) {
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

void DijitalDosyalarEkrani::suzgeciTemizle() {
    cariId_ = 0;
    kategori_.clear();
    izle();
}

void DijitalDosyalarEkrani::ciz() {
    const SaglayiciDurumu<DjDosyaVerisi> &d = izleme_.durum();
    if (d.deger)
        son_ = d.deger;
    yenileniyorAyarla(d.yukleniyor && son_.has_value());
    ekleDugmesi_->setEnabled(son_.has_value());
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

QWidget *DijitalDosyalarEkrani::kartlar(const DjDosyaVerisi &v, bool kendi, std::exception_ptr hata) {
    const QPointer<DijitalDosyalarEkrani> ben(this);
    auto *govde = new QWidget;
    auto *dikey = new QVBoxLayout(govde);
    dikey->setContentsMargins(16, 12, 16, 16);
    dikey->setSpacing(12);

    // The filter bar.
    auto *suzgec = new QWidget(govde);
    suzgec->setObjectName(QStringLiteral("dosyaSuzgecleri"));
    auto *sy = new QHBoxLayout(suzgec);
    sy->setContentsMargins(0, 0, 0, 0);
    sy->setSpacing(10);
    QList<DpxSecenek<qint64>> cariler{{0, QStringLiteral("Tüm müşteriler")}};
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
        auto *by = new QHBoxLayout(bant);
        by->setContentsMargins(12, 8, 12, 8);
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
            auto *izgara = new DjIzgara(230, 12);
            izgara->setObjectName(QStringLiteral("dosyaIzgarasi"));
            const bool silebilir = djYetkiVar(yetki_.durum(), QStringLiteral("delete"));
            for (const DjDosya &d : v.liste.dosyalar) {
                const bool mesgul = siliniyor_.contains(d.id);
                auto *kart = new QFrame;
                kart->setObjectName(QStringLiteral("dosyaKarti"));
                kart->setProperty("dosyaId", d.id);
                kart->setStyleSheet(djStil(QStringLiteral(
                    "#dosyaKarti{background:{beyaz};border:1px solid {gri200};border-radius:12px;}")));
                auto *ky = new QVBoxLayout(kart);
                ky->setContentsMargins(12, 12, 12, 10);
                ky->setSpacing(8);
                auto *ust = new QHBoxLayout;
                ust->setSpacing(10);
                ust->addWidget(new KategoriKaresi(oturum_, d, &kucukResimler_, kart), 0, Qt::AlignTop);
                auto *satirlar = new QVBoxLayout;
                satirlar->setSpacing(2);
                auto *ad = tekSatir(d.dosyaAdi.isEmpty() ? QStringLiteral("(adsız)") : d.dosyaAdi,
                                    QStringLiteral("font-weight:700;color:{gri900};"), kart);
                ad->setObjectName(QStringLiteral("dosyaAdi"));
                ad->setToolTip(d.dosyaAdi);
                ad->setToolTipDuration(-1);
                satirlar->addWidget(ad);
                QString ikinci = kategoriEtiketi(d, v.kategoriler);
                if (!d.cariAdi.isEmpty())
                    ikinci += QStringLiteral(" · ") + d.cariAdi;
                satirlar->addWidget(tekSatir(ikinci, QStringLiteral("color:{gri600};font-size:12px;"), kart));
                QString ucuncu = djDosyaGunu(d.createdAt);
                if (const QString y = djYukleyen(d); !y.isEmpty())
                    ucuncu += QStringLiteral(" · ") + y;
                if (const QString b = d.boyutMetni(); !b.isEmpty())
                    ucuncu += QStringLiteral(" · ") + b;
                auto *u = tekSatir(ucuncu, QStringLiteral("color:{gri500};font-size:11.5px;"), kart);
                u->setObjectName(QStringLiteral("dosyaAlti"));
                satirlar->addWidget(u);
                ust->addLayout(satirlar, 1);
                ky->addLayout(ust);
                auto *alt = new QHBoxLayout;
                alt->setSpacing(6);
                const QString adres = djAcilacakUrl(d);
                auto *ac =
                    new DpxDugme({.etiket = d.isLink ? QStringLiteral("Bağlantıyı aç") : QStringLiteral("Aç"),
                                  .simge = Ikon{0xf35d},
                                  .eylem = mesgul || adres.isEmpty() ? std::function<void()>()
                                                                     : std::function<void()>([ben, d] {
                                                                           if (ben)
                                                                               ben->ac(d);
                                                                       }),
                                  .ic = {10, 5, 10, 5}});
                ac->setObjectName(QStringLiteral("dosyaAc"));
                ac->setEnabled(!mesgul && !adres.isEmpty());
                alt->addWidget(ac);
                alt->addStretch(1);
                if (!adres.isEmpty())
                    alt->addWidget(
                        ikonDugme(Ikon{0xf0c5}, QStringLiteral("Bağlantıyı kopyala"), Tema::Palet::gri600,
                                  mesgul ? std::function<void()>() : std::function<void()>([ben, d] {
                                      if (ben)
                                          ben->kopyala(d);
                                  }),
                                  "dosyaKopyala"));
                if (silebilir) {
                    if (mesgul) {
                        alt->addWidget(new DpxDonenSimge(12, Tema::Palet::kirmizi600, kart));
                    } else {
                        alt->addWidget(ikonDugme(
                            Ikon{0xf2ed},
                            d.isLink ? QStringLiteral("Bağlantıyı sil") : QStringLiteral("Dosyayı sil"),
                            Tema::Palet::kirmizi600,
                            [ben, d] {
                                if (ben)
                                    ben->sil(d);
                            },
                            "dosyaSil"));
                    }
                }
                ky->addLayout(alt);
                solgun(kart, mesgul ? 0.5 : 1);
                izgara->ekle(kart);
            }
            liste = izgara;
        }
        solgun(liste, kendi ? 1 : 0.55);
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

QCoro::Task<bool> DijitalDosyalarEkrani::sor(bool ikiKez, QString baslik, QString metin,
                                             QStringList maddeler) {
    if (onay_) {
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
    if (hataGoster_) {
        auto h = hataGoster_;
        co_await h(std::move(baslik), std::move(metin));
        co_return;
    }
    co_await dpxHata(this, std::move(baslik), std::move(metin));
}

QCoro::Task<> DijitalDosyalarEkrani::ac(DjDosya dosya) {
    const QPointer<DijitalDosyalarEkrani> ben(this);
    QString adres = djAcilacakUrl(dosya);
    if (!dosya.isLink && son_ && son_->alinma.secsTo(simdi_()) > kTazeSaniye) {
        // A file's address is signed for a while: an old list's is read again first. A failed
        // reload keeps the first address.
        const DjDosyaSorgusu anahtar{cariId_, kategori_};
        DijitalDosyaSaglayici::Izleme iz = dijitalDosyaProvider(oturum_).izle(anahtar);
        tazele();
        for (int i = 0; i < 4; ++i) {
            const std::optional<std::tuple<>> geldi =
                co_await qCoro(&iz.sinyal(), &SaglayiciSinyali::degisti, kBekleme);
            if (!ben)
                co_return;
            if (!geldi || !iz.durum().yukleniyor)
                break;
        }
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

void DijitalDosyalarEkrani::kopyala(const DjDosya &dosya) {
    const QString adres = djAcilacakUrl(dosya);
    if (adres.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(adres);
    const QString ad = dosya.dosyaAdi.isEmpty() ? QStringLiteral("(adsız)") : dosya.dosyaAdi;
    dpxBildirim(window(), QStringLiteral("Bağlantı kopyalandı"),
                {.alt = dosya.isLink ? ad : ad + QStringLiteral(" · bağlantı 6 saat geçerlidir")});
}

QCoro::Task<> DijitalDosyalarEkrani::sil(DjDosya dosya) {
    const QPointer<DijitalDosyalarEkrani> ben(this);
    if (siliniyor_.contains(dosya.id))
        co_return;
    bool evet = false;
    if (dosya.isLink) {
        const QString b = QStringLiteral("Bağlantı silinsin mi?");
        const QStringList maddeler{
            QStringLiteral("Kayıt arşivden kaldırılır; bağlantının gösterdiği dış dosya etkilenmez.")};
        evet = co_await sor(false, b, dosya.dosyaAdi, maddeler);
    } else {
        QStringList maddeler{QStringLiteral("Dosya sunucudan kalıcı olarak silinir; geri alınamaz.")};
        if (!dosya.cariAdi.isEmpty())
            maddeler << QStringLiteral("Müşteri: ") + dosya.cariAdi;
        maddeler << QStringLiteral("Yerel bir kopyanız yoksa önce \"Aç\" ile indirin.");
        const QString b = QStringLiteral("Dosya kalıcı silinecek");
        evet = co_await sor(true, b, dosya.dosyaAdi, maddeler);
    }
    if (!ben || !evet)
        co_return;
    siliniyor_.insert(dosya.id);
    ciz();
    // The same delete keeps its id until it is settled, so a repeat after a lost answer is the
    // server's first one.
    QString kimlik = silmeKimlikleri_.value(dosya.id);
    if (kimlik.isEmpty()) {
        kimlik = modulIslemIdUret();
        silmeKimlikleri_.insert(dosya.id, kimlik);
    }
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    std::optional<DjKayit> r;
    std::optional<DjHata> h;
    try {
        r = co_await istemci.dosyaSil(dosya.id, kimlik);
    } catch (const std::exception &e) {
        h = DjHata::den(e);
    }
    if (!ben)
        co_return;
    if (r) {
        silmeKimlikleri_.remove(dosya.id);
        const QString ad = dosya.dosyaAdi.isEmpty() ? QStringLiteral("(adsız)") : dosya.dosyaAdi;
        const bool yoktu = !dosya.isLink && r->veri.is_object() && r->veri.contains("fiziksel_silindi") &&
                           !r->fizikselSilindi();
        dpxBildirim(
            window(), dosya.isLink ? QStringLiteral("Bağlantı silindi") : QStringLiteral("Dosya silindi"),
            {.alt = yoktu ? QStringLiteral("Kayıt kaldırıldı; dosya sunucuda zaten bulunmuyordu.") : ad});
        tazele();
    } else {
        if (h && !h->belirsiz())
            silmeKimlikleri_.remove(dosya.id);
        else
            tazele(); // the list shows whether it went
        const QString b = QStringLiteral("Silinemedi");
        const QString m = h ? h->message() : QStringLiteral("İşlem tamamlanamadı.");
        co_await hata(b, m);
        if (!ben)
            co_return;
    }
    siliniyor_.remove(dosya.id);
    ciz();
}

QCoro::Task<> DijitalDosyalarEkrani::ekle() {
    if (!son_)
        co_return;
    const QPointer<DijitalDosyalarEkrani> ben(this);
    if (son_->cariler.isEmpty()) {
        DpxOnayAyari ayar{.metin = QStringLiteral("Dosyalar bir dijital müşteriye bağlı tutulur. Müşteri "
                                                  "Operasyonları ekranından profil açabilirsiniz."),
                          .maddeler = {}};
        const QString baslik = QStringLiteral("Önce müşteri profili açın");
        const QString dugme = QStringLiteral("Müşterilere git");
        const bool git = co_await dpxOnay(this, baslik, dugme, std::move(ayar));
        if (ben && git)
            ekranaGit(oturum_, QStringLiteral("/dijital-operasyonlar/musteriler"));
        co_return;
    }
    const DjDosyaVerisi v = *son_;
    DjDosyaEkleAyari ayar{.acildi = ekleAcildi_};
    co_await dijitalDosyaEkle(this, oturum_, v.cariler, v.kategoriler, cariId_, std::move(ayar));
    if (ben)
        tazele();
}

} // namespace tarvix
