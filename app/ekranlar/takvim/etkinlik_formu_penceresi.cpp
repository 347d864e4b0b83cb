#include "app/ekranlar/takvim/etkinlik_formu_penceresi.h"

#include "app/ekranlar/oturum_kimligi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/takvim/etkinlik_formu_durumu.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using Kayit = YazmaAkisi<TkKayit, TkHata>;

const QStringList kGunler{QStringLiteral("Pazartesi"), QStringLiteral("Salı"), QStringLiteral("Çarşamba"),
                          QStringLiteral("Perşembe"),  QStringLiteral("Cuma"), QStringLiteral("Cumartesi"),
                          QStringLiteral("Pazar")};

QString gunMetni(const QDate &g) {
    return g.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  ·  ") +
           kGunler.value(g.dayOfWeek() - 1);
}

template <class T> QList<DpxSecenek<T>> secenekler(std::initializer_list<std::pair<T, const char *>> liste) {
    QList<DpxSecenek<T>> s;
    for (const auto &[d, e] : liste)
        s << DpxSecenek<T>{d, QString::fromUtf8(e)};
    return s;
}

// A value outside the fixed options is offered as the last one.
template <class T> QList<DpxSecenek<T>> ekle(QList<DpxSecenek<T>> s, const T &deger, const QString &etiket) {
    for (const auto &o : s)
        if (o.deger == deger)
            return s;
    s << DpxSecenek<T>{deger, etiket};
    return s;
}

const QList<DpxSecenek<qint64>> kSistemSecenekleri = secenekler<qint64>({{0, "Başlangıç saatinde"},
                                                                         {5, "5 dakika önce"},
                                                                         {10, "10 dakika önce"},
                                                                         {15, "15 dakika önce"},
                                                                         {30, "30 dakika önce"},
                                                                         {60, "1 saat önce"},
                                                                         {120, "2 saat önce"},
                                                                         {1440, "1 gün önce"},
                                                                         {2880, "2 gün önce"},
                                                                         {10080, "1 hafta önce"}});
const QList<DpxSecenek<qint64>> kEkSecenekleri = secenekler<qint64>({{5, "5 dk önce"},
                                                                     {10, "10 dk önce"},
                                                                     {15, "15 dk önce"},
                                                                     {30, "30 dk önce"},
                                                                     {60, "1 saat önce"},
                                                                     {120, "2 saat önce"},
                                                                     {1440, "1 gün önce"},
                                                                     {2880, "2 gün önce"},
                                                                     {10080, "1 hafta önce"}});
const QList<DpxSecenek<QString>> kTekrarlar = secenekler<QString>({{QStringLiteral("none"), "Tekrarlama yok"},
                                                                   {QStringLiteral("daily"), "Her gün"},
                                                                   {QStringLiteral("weekly"), "Her hafta"},
                                                                   {QStringLiteral("monthly"), "Her ay"},
                                                                   {QStringLiteral("yearly"), "Her yıl"}});
const QList<DpxSecenek<QString>> kGorunurlukler =
    secenekler<QString>({{QStringLiteral("company"), "Tüm şirket kullanıcıları"},
                         {QStringLiteral("private"), "Sadece ben"},
                         {QStringLiteral("participants"), "Yalnızca davetliler"}});
const QList<DpxSecenek<QString>> kKanallar =
    secenekler<QString>({{QStringLiteral("panel"), "Panel"}, {QStringLiteral("email"), "E-posta"}});

std::shared_ptr<BekleyenYazmalar> takvimBekleyenleri(Kapsayici &oturum) {
    AuthNotifier *auth = oturum.bul<AuthNotifier>();
    const std::optional<OturumKimligi> kimlik = auth ? OturumKimligi::durumdan(auth->state()) : std::nullopt;
    if (!kimlik)
        return nullptr;
    return std::make_shared<BekleyenYazmalar>(QStringLiteral("takvim"), kimlik->firmaId, kimlik->kullaniciId);
}

class EtkinlikFormuGovdesi : public QWidget {
public:
    EtkinlikFormuGovdesi(Kapsayici &oturum, EtkinlikFormuDurumu durum)
        : oturum_(oturum), d_(std::move(durum)) {
        auto *dikey = new QVBoxLayout(this);
        dikey->setContentsMargins(0, 0, 0, 0);
        dikey->setSpacing(10);
        kilit_ = bant(dikey);
        hataBandi_ = bant(dikey);

        // Four chips a row, so the seven fit the window's width.
        auto *cipler = new QGridLayout;
        cipler->setSpacing(6);
        auto *grup = new QButtonGroup(this);
        static const std::pair<const char *, const char *> kCipler[] = {
            {"egitim", "Eğitim"},          {"kampanya", "Kampanya"}, {"odeme", "Ödeme"},
            {"ozel", "Özel Gün"},          {"toplanti", "Toplantı"}, {"gorev", "Görev"},
            {"hatirlatici", "Hatırlatıcı"}};
        for (const auto &[anahtar, ad] : kCipler) {
            const auto k = tkKategoriBul(QString::fromLatin1(anahtar));
            if (!k)
                continue;
            auto *c = new QPushButton(QStringLiteral("● ") + QString::fromUtf8(ad), this);
            c->setCheckable(true);
            c->setObjectName(QStringLiteral("kategori-") + k->anahtar);
            grup->addButton(c);
            QObject::connect(c, &QPushButton::clicked, this, [this, a = k->anahtar] {
                if (!salt())
                    d_.kategori = a;
                yenile();
            });
            cipler_ << std::pair(k->anahtar, c);
            cipler->addWidget(c, int(cipler_.size() - 1) / 4, int(cipler_.size() - 1) % 4);
        }
        auto *kategoriKutusu = new QWidget(this);
        kategoriKutusu->setLayout(cipler);
        dikey->addWidget(new DpxAlan(QStringLiteral("Kategori"), false, kategoriKutusu));

        baslik_ = new QLineEdit(d_.baslik, this);
        baslik_->setPlaceholderText(QStringLiteral("Etkinlik başlığı…"));
        baslik_->setMaxLength(kBaslikSiniri);
        QObject::connect(baslik_, &QLineEdit::textEdited, this, [this](const QString &s) {
            d_.baslik = s;
            temizle(QStringLiteral("title"));
        });
        baslikAlani_ = alan(dikey, QStringLiteral("title"), QStringLiteral("Başlık"), true, baslik_);

        tumGun_ = new DpxOnayKutusu(d_.tumGun, QStringLiteral("Tüm gün etkinliği"), {}, [this](bool b) {
            if (!salt())
                d_.tumGun = b;
            yenile();
        });
        dikey->addWidget(tumGun_);

        basGun_ = dugme([this] { tarihSec(d_.baslangic, [this](QDate g) { d_.baslangicSec(g); }); });
        basSaat_ = dugme([this] {
            if (!d_.tumGun)
                saatSec(d_.baslangicSaati, [this](QString s) { d_.baslangicSaati = s; });
        });
        alan(dikey, QStringLiteral("start"), QStringLiteral("Başlangıç"), true, ikili(basGun_, basSaat_));

        sistem_ = new DpxSecici<qint64>(d_.sistemDk, {}, [this](const qint64 &v) {
            if (!salt()) {
                d_.sistemDk = v;
                d_.sistemSecildi = true;
            }
            yenile();
        });
        dikey->addWidget(new DpxAlan(QStringLiteral("Panel içi & Masaüstü erken hatırlatma"), false, sistem_,
                                     QStringLiteral("Ek bildirim seçmesen de panel içi ve masaüstü bildirim "
                                                    "başlangıca göre bu zamanlamada çalışır.")));

        bitisVar_ = new DpxOnayKutusu(d_.bitisVar, QStringLiteral("Bitiş tarihi/saati ekle"),
                                      QStringLiteral("Kapalıysa etkinlik tek zamanlama olarak kaydedilir."),
                                      [this](bool b) {
                                          if (!salt())
                                              d_.bitisAc(b);
                                          temizle(QStringLiteral("end"));
                                      });
        dikey->addWidget(bitisVar_);
        bitGun_ = dugme([this] {
            if (d_.bitisVar)
                tarihSec(d_.bitis.value_or(d_.baslangic), [this](QDate g) { d_.bitis = g; });
        });
        bitSaat_ = dugme([this] {
            if (d_.bitisVar && !d_.tumGun)
                saatSec(d_.bitisSaati, [this](QString s) { d_.bitisSaati = s; });
        });
        bitisSatiri_ =
            alan(dikey, QStringLiteral("end"), QStringLiteral("Bitiş"), false, ikili(bitGun_, bitSaat_));

        tekrar_ = new DpxSecici<QString>(d_.tekrar, {}, [this](const QString &v) {
            if (!salt())
                d_.tekrar = v;
            temizle(QStringLiteral("recurrence"));
        });
        tekrarBitis_ = dugme([this] {
            tarihSec(d_.tekrarBitis.value_or(d_.baslangic), [this](QDate g) { d_.tekrarBitis = g; });
        });
        tekrarTemizle_ = dugme([this] {
            d_.tekrarBitis.reset();
            temizle(QStringLiteral("recurrence"));
        });
        tekrarTemizle_->setText(QStringLiteral("×"));
        tekrarTemizle_->setToolTip(QStringLiteral("Temizle"));
        auto *tekrarSatiri = new QWidget(this);
        auto *ts = new QHBoxLayout(tekrarSatiri);
        ts->setContentsMargins(0, 0, 0, 0);
        ts->addWidget(tekrar_, 1);
        ts->addWidget(tekrarBitis_, 1);
        ts->addWidget(tekrarTemizle_);
        alan(dikey, QStringLiteral("recurrence"), QStringLiteral("Tekrarlama"), false, tekrarSatiri);

        konum_ = new QLineEdit(d_.konum, this);
        konum_->setPlaceholderText(QStringLiteral("Toplantı odası, adres veya video link…"));
        konum_->setMaxLength(kKonumSiniri);
        QObject::connect(konum_, &QLineEdit::textEdited, this, [this](const QString &s) { d_.konum = s; });
        dikey->addWidget(new DpxAlan(QStringLiteral("Konum"), false, konum_));

        aciklama_ = new QPlainTextEdit(d_.aciklama, this);
        aciklama_->setPlaceholderText(QStringLiteral("Etkinlik detayları…"));
        aciklama_->setFixedHeight(80);
        QObject::connect(aciklama_, &QPlainTextEdit::textChanged, this, [this] {
            QString s = aciklama_->toPlainText();
            if (s.size() > kAciklamaSiniri) {
                s.truncate(kAciklamaSiniri);
                aciklama_->setPlainText(s);
            }
            d_.aciklama = s;
        });
        dikey->addWidget(new DpxAlan(QStringLiteral("Açıklama / Not"), false, aciklama_));

        gorunurluk_ = new DpxSecici<QString>(d_.gorunurluk, {}, [this](const QString &v) {
            if (!salt())
                d_.gorunurluk = v;
            temizle(QStringLiteral("visibility"));
        });
        alan(dikey, QStringLiteral("visibility"), QStringLiteral("Görünürlük"), false, gorunurluk_);

        ekKutusu_ = new QWidget(this);
        ekDuzeni_ = new QVBoxLayout(ekKutusu_);
        ekDuzeni_->setContentsMargins(0, 0, 0, 0);
        alan(dikey, QStringLiteral("reminders"), QStringLiteral("Ek bildirimler"), false, ekKutusu_);
        ekDugmesi_ = new QPushButton(QStringLiteral("+ Ek Bildirim Ekle"), this);
        QObject::connect(ekDugmesi_, &QPushButton::clicked, this, [this] { ekEkle(); });
        dikey->addWidget(ekDugmesi_, 0, Qt::AlignLeft);
        dikey->addStretch();
        ekleriKur();
        yenile();
    }

    void pencereAyarla(DpxFormPenceresi *p) {
        pencere_ = p;
        for (const auto &[k, a] : alanlar_)
            p->alanKaydet(k, a);
        p->kirliIslevAyarla([this] {
            return d_.degerler() != d_.ilkDegerler || d_.eklerDokunuldu || d_.kategori != d_.ilkKategori;
        });
    }

    QString kilit() const {
        const TkYetki y = takvimYetkiProvider(oturum_).deger();
        return d_.kilitNedeni(y.create, y.edit);
    }
    bool salt() const { return !kilit().isEmpty() || (pencere_ && pencere_->mesgul()); }

    QCoro::Task<> kaydet();

    EtkinlikFormuDurumu d_;

private:
    QLabel *bant(QVBoxLayout *dikey) {
        auto *l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->hide();
        dikey->addWidget(l);
        return l;
    }
    DpxAlan *alan(QVBoxLayout *dikey, const QString &anahtar, const QString &etiket, bool zorunlu,
                  QWidget *girdi) {
        auto *a = new DpxAlan(etiket, zorunlu, girdi);
        alanlar_ << std::pair(anahtar, a);
        dikey->addWidget(a);
        return a;
    }
    QPushButton *dugme(std::function<void()> eylem) {
        auto *b = new QPushButton(this);
        QObject::connect(b, &QPushButton::clicked, this, [this, eylem = std::move(eylem)] {
            if (!salt())
                eylem();
        });
        return b;
    }
    QWidget *ikili(QWidget *a, QWidget *b) {
        auto *w = new QWidget(this);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a, 3);
        h->addWidget(b, 2);
        return w;
    }
    void temizle(const QString &anahtar) {
        if (pencere_)
            pencere_->alanHatasiKaldir(anahtar);
        yenile();
    }

    // The picker offers ten years around the earlier and the later of this year and the day given.
    void tarihSec(QDate gun, std::function<void(QDate)> sec) {
        QPointer<EtkinlikFormuGovdesi> ben(this);
        [](QPointer<EtkinlikFormuGovdesi> ben, QDate gun, std::function<void(QDate)> sec) -> QCoro::Task<> {
            const int buYil = QDate::currentDate().year();
            const QDate enAz(std::min(buYil, gun.year()) - 10, 1, 1);
            const QDate enFazla(std::max(buYil, gun.year()) + 10, 12, 31);
            const std::optional<QDate> secilen = co_await dpxTarihSor(ben, gun, enAz, enFazla);
            if (!ben || !secilen)
                co_return;
            sec(*secilen);
            ben->temizle(QStringLiteral("start"));
            ben->temizle(QStringLiteral("end"));
        }(ben, gun, std::move(sec));
    }
    void saatSec(const QString &saat, std::function<void(QString)> sec) {
        const auto p = saat.split(QLatin1Char(':'));
        const QTime t(std::clamp(p.value(0).toInt(), 0, 23),
                      p.size() > 1 ? std::clamp(p[1].toInt(), 0, 59) : 0);
        QPointer<EtkinlikFormuGovdesi> ben(this);
        [](QPointer<EtkinlikFormuGovdesi> ben, QTime t, std::function<void(QString)> sec) -> QCoro::Task<> {
            const std::optional<QTime> secilen = co_await dpxSaatSor(ben, t, 5);
            if (!ben || !secilen)
                co_return;
            sec(secilen->toString(QStringLiteral("HH:mm")));
            ben->temizle(QStringLiteral("end"));
        }(ben, t, std::move(sec));
    }

    void ekEkle() {
        if (salt())
            return;
        if (d_.ekler.size() >= kEnFazlaEkBildirim) {
            dpxBildirim(window(), QStringLiteral("En fazla 20 ek bildirim eklenebilir."), {.hata = true});
            return;
        }
        d_.ekler << TkEkSatir{};
        d_.eklerDokunuldu = true;
        ekleriKur();
    }

    // One row per extra reminder; a channel the form does not offer stays as it came, read-only.
    void ekleriKur() {
        while (QLayoutItem *o = ekDuzeni_->takeAt(0)) {
            delete o->widget();
            delete o;
        }
        if (d_.ekler.isEmpty()) {
            auto *l =
                new QLabel(QStringLiteral("Panel içi & masaüstü ana bildirim yukarıdaki erken hatırlatma "
                                          "ayarına göre oluşturulur. Buradan istersen ayrıca ek bildirim "
                                          "ekleyebilirsin."));
            l->setWordWrap(true);
            ekDuzeni_->addWidget(l);
        }
        for (int i = 0; i < d_.ekler.size(); ++i) {
            const TkEkSatir s = d_.ekler[i];
            auto *satir = new QWidget;
            auto *h = new QHBoxLayout(satir);
            h->setContentsMargins(0, 0, 0, 0);
            if (s.duzenlenebilir()) {
                h->addWidget(new DpxSecici<QString>(s.kanal, kKanallar, [this, i](const QString &k) {
                    degistir(i, [&](TkEkSatir &r) { r.kanal = k; });
                }));
            } else {
                auto *l = new QLabel(s.kanal.toUpper());
                l->setTextFormat(Qt::PlainText);
                h->addWidget(l);
            }
            auto *dk = new DpxSecici<qint64>(
                s.dakika, ekle(kEkSecenekleri, s.dakika, tkHatirlatmaEtiketi(s.dakika)),
                [this, i](const qint64 &v) { degistir(i, [&](TkEkSatir &r) { r.dakika = v; }); });
            dk->setEnabled(s.duzenlenebilir());
            h->addWidget(dk, 1);
            auto *kaldir = new QPushButton(QStringLiteral("×"));
            kaldir->setToolTip(QStringLiteral("Kaldır"));
            QObject::connect(kaldir, &QPushButton::clicked, this, [this, i] {
                if (salt() || i >= d_.ekler.size())
                    return;
                d_.ekler.removeAt(i);
                d_.eklerDokunuldu = true;
                temizle(QStringLiteral("reminders"));
                ekleriKur();
            });
            h->addWidget(kaldir);
            ekDuzeni_->addWidget(satir);
        }
    }
    void degistir(int i, const std::function<void(TkEkSatir &)> &f) {
        if (salt() || i >= d_.ekler.size())
            return;
        f(d_.ekler[i]);
        d_.eklerDokunuldu = true;
    }

public:
    void yenile() {
        const QString neden = kilit();
        kilit_->setText(QStringLiteral("🔒 ") + neden);
        kilit_->setVisible(!neden.isEmpty());
        hataBandi_->setText(formHatasi_);
        hataBandi_->setVisible(!formHatasi_.isEmpty());
        for (const auto &[a, c] : cipler_)
            c->setChecked(a == d_.kategori);
        tumGun_->setDeger(d_.tumGun);
        bitisVar_->setDeger(d_.bitisVar);
        basGun_->setText(gunMetni(d_.baslangic));
        basSaat_->setText(d_.tumGun ? QStringLiteral("Tüm gün") : d_.baslangicSaati);
        bitGun_->setText(d_.bitis ? gunMetni(*d_.bitis) : QStringLiteral("Bitiş tarihi"));
        bitSaat_->setText(d_.tumGun ? QStringLiteral("Tüm gün") : d_.bitisSaati);
        bitGun_->setEnabled(d_.bitisVar);
        bitSaat_->setEnabled(d_.bitisVar && !d_.tumGun);
        sistem_->setOgeler(ekle(kSistemSecenekleri, d_.sistemDk, tkHatirlatmaEtiketi(d_.sistemDk)));
        sistem_->setDeger(d_.sistemDk);
        tekrar_->setOgeler(ekle(kTekrarlar, d_.tekrar, d_.tekrar));
        tekrar_->setDeger(d_.tekrar);
        const bool tekrarli = d_.tekrar != u"none";
        tekrarBitis_->setVisible(tekrarli);
        tekrarBitis_->setText(d_.tekrarBitis ? tkTarih(QDateTime(*d_.tekrarBitis, QTime(0, 0)))
                                             : QStringLiteral("Süresiz"));
        tekrarTemizle_->setVisible(tekrarli && d_.tekrarBitis);
        gorunurluk_->setOgeler(ekle(kGorunurlukler, d_.gorunurluk, d_.gorunurluk));
        gorunurluk_->setDeger(d_.gorunurluk);
        const bool kilitli = salt();
        baslik_->setReadOnly(kilitli);
        konum_->setReadOnly(kilitli);
        aciklama_->setReadOnly(kilitli);
    }

    QString formHatasi_;

private:
    Kapsayici &oturum_;
    QPointer<DpxFormPenceresi> pencere_;
    QList<std::pair<QString, DpxAlan *>> alanlar_;
    QList<std::pair<QString, QPushButton *>> cipler_;
    QLabel *kilit_ = nullptr;
    QLabel *hataBandi_ = nullptr;
    QLineEdit *baslik_ = nullptr;
    DpxAlan *baslikAlani_ = nullptr;
    DpxOnayKutusu *tumGun_ = nullptr;
    DpxOnayKutusu *bitisVar_ = nullptr;
    QPushButton *basGun_ = nullptr;
    QPushButton *basSaat_ = nullptr;
    QPushButton *bitGun_ = nullptr;
    QPushButton *bitSaat_ = nullptr;
    DpxAlan *bitisSatiri_ = nullptr;
    DpxSecici<qint64> *sistem_ = nullptr;
    DpxSecici<QString> *tekrar_ = nullptr;
    QPushButton *tekrarBitis_ = nullptr;
    QPushButton *tekrarTemizle_ = nullptr;
    QLineEdit *konum_ = nullptr;
    QPlainTextEdit *aciklama_ = nullptr;
    DpxSecici<QString> *gorunurluk_ = nullptr;
    QWidget *ekKutusu_ = nullptr;
    QVBoxLayout *ekDuzeni_ = nullptr;
    QPushButton *ekDugmesi_ = nullptr;

public:
    // The create or update of this form: kept while the window is open, so an uncertain outcome
    // goes again only under its own id and only by the user's press.
    Kayit *akis_ = nullptr;
};

QCoro::Task<> EtkinlikFormuGovdesi::kaydet() {
    if (!pencere_ || pencere_->mesgul())
        co_return;
    QPointer<EtkinlikFormuGovdesi> ben(this);
    if (const QString neden = kilit(); !neden.isEmpty()) {
        co_await dpxHata(this, QStringLiteral("Kaydedilemez"), neden);
        co_return;
    }
    const QMap<QString, QString> hatalar = d_.dogrula();
    if (!hatalar.isEmpty()) {
        QList<std::pair<QString, QString>> liste;
        for (auto it = hatalar.begin(); it != hatalar.end(); ++it)
            liste << std::pair(it.key(), it.value());
        pencere_->alanHatalariAyarla(liste);
        formHatasi_ = QStringLiteral("Lütfen işaretli alanları düzeltin.");
        yenile();
        co_return;
    }
    const bool yeni = d_.yeni();
    const TkOzelRenkler ozel;
    Json govde = yeni ? d_.yeniGovde(ozel) : d_.degisenler(ozel);
    if (!yeni && govde.empty()) {
        dpxBildirim(window(), QStringLiteral("Değişiklik yapılmadı"));
        pencere_->bitir(false);
        co_return;
    }
    pencere_->mesgulAyarla(true);
    pencere_->alanHatalariAyarla({});
    formHatasi_.clear();
    yenile();
    TakvimIstemci *istemci = &takvimIstemciProvider(oturum_);
    TakvimYenile *sayac = &takvimYenileProvider(oturum_);
    const qint64 id = d_.id;
    const QString baslik = d_.baslik.trimmed();
    Kayit::Gonderim gonderim = [istemci, govde, id, yeni](QString kimlik) -> QCoro::Task<TkKayit> {
        Json g = govde;
        if (yeni)
            co_return co_await istemci->olustur(std::move(g), std::move(kimlik));
        co_return co_await istemci->guncelle(id, std::move(g), std::move(kimlik));
    };
    std::optional<TkKayit> sonuc;
    std::optional<TkHata> hata;
    try {
        sonuc = co_await akis_->yaz(govde, std::move(gonderim));
    } catch (const std::exception &e) {
        hata = TkHata::den(e);
    }
    if (!ben)
        co_return;
    if (!sonuc && !hata && akis_->hata())
        hata = *akis_->hata();
    const bool belirsiz = akis_->asama() == YazmaAsamasi::belirsiz || (hata && hata->belirsiz());
    if (sonuc || belirsiz || (hata && hata->kod() == 404))
        sayac->artir();
    pencere_->mesgulAyarla(false);
    if (sonuc) {
        dpxBildirim(window(),
                    yeni ? QStringLiteral("Etkinlik oluşturuldu") : QStringLiteral("Etkinlik güncellendi"),
                    {.alt = baslik});
        pencere_->bitir(true);
        co_return;
    }
    const QString mesaj =
        belirsiz
            ? QStringLiteral("Etkinlik kaydedilmiş olabilir. Takvimde kontrol edin; \"Kaydet\" aynı kaydı "
                             "aynı kimlikle yeniden gönderir, ikinci bir etkinlik oluşmaz.")
            : (hata ? hata->message() : ModulHatasi::kBeklenmeyen);
    formHatasi_ = mesaj;
    QList<std::pair<QString, QString>> alan;
    if (hata && !belirsiz && (hata->kod() == 422 || hata->kod() == 403))
        if (const QString k = tkHataAlani(hata->message()); !k.isEmpty())
            alan << std::pair(k, hata->message());
    pencere_->alanHatalariAyarla(alan);
    yenile();
    if (belirsiz)
        co_await dpxHata(this, QStringLiteral("Kayıt durumu belirsiz"), mesaj);
}

} // namespace

QCoro::Task<bool> etkinlikFormuPenceresi(QWidget *baglam, Kapsayici &oturum, EtkinlikFormuAcilisi acilis) {
    EtkinlikFormuDurumu d;
    const QDate bugun = QDate::currentDate();
    if (acilis.mevcut) {
        d.id = acilis.mevcut->id();
        d.detaydanDoldur(*acilis.mevcut, bugun);
    } else {
        d.yeniDoldur(bugun, acilis.tarih, acilis.bitis, acilis.saatVar, acilis.onDoldur);
    }
    const bool yeni = d.yeni();
    auto *govde = new EtkinlikFormuGovdesi(oturum, std::move(d));
    const QString neden = govde->kilit();
    auto *pencere =
        new DpxFormPenceresi({.baslik = yeni ? QStringLiteral("Yeni Etkinlik")
                                             : (neden.isEmpty() ? QStringLiteral("Etkinliği Düzenle")
                                                                : QStringLiteral("Etkinlik")),
                              .govde = govde,
                              .enFazlaGenislik = 580,
                              .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    govde->pencereAyarla(pencere);
    // The read-back of an open write: the event read again, or for a create the start day searched
    // for it.
    TakvimIstemci *istemci = &takvimIstemciProvider(oturum);
    const qint64 id = govde->d_.id;
    Kayit::Sonuclandirma geriOku = [istemci, id,
                                    govde = QPointer(govde)](QString) -> QCoro::Task<std::optional<TkKayit>> {
        if (id > 0) {
            const TkEtkinlik e = co_await istemci->detay(id);
            co_return TkKayit{.veri = e.json()};
        }
        if (!govde)
            co_return std::nullopt;
        const QDate gun = govde->d_.baslangic;
        const QString baslik = govde->d_.baslik.trimmed();
        const QDateTime bas(gun, QTime(0, 0));
        const QDateTime son(gun.addDays(1), QTime(0, 0));
        const QList<TkEtkinlik> liste = co_await istemci->etkinlikler(bas, son);
        for (const TkEtkinlik &e : liste)
            if (e.baslik().trimmed() == baslik)
                co_return TkKayit{.veri = e.json()};
        co_return std::nullopt;
    };
    govde->akis_ = new Kayit({}, std::move(geriOku), {.otomatikTekrar = 0}, govde);
    govde->akis_->bekleyenDosyasiAyarla(takvimBekleyenleri(oturum),
                                        QStringLiteral("etkinlik:") +
                                            (yeni ? QStringLiteral("yeni") : QString::number(id)));
    QPointer<EtkinlikFormuGovdesi> g(govde);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g)
            g->kaydet();
    });
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
