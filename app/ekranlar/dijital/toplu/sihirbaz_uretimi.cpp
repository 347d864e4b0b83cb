// The wizard's run: the jobs from the plan, then one request at a time, each job a creation on
// its own write flow under an id made once for it (kept in the module's pending file until its
// outcome is known, never sent again by itself), the stop rules between jobs, and after the run
// the calendar read again and every open job read back from it.
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/toplu/sihirbaz_state.h"

#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <nlohmann/json.hpp>

#include <QRandomGenerator>

namespace tarvix::dijital_toplu {

namespace {

// The post a job made, as the month's calendar shows it: an AI post of that account at that
// time (of that product when the server says which).
std::optional<DjTopluUretim> takvimdeBul(const Json &govde, const DjTakvimAy &ay) {
    // The body's four keys hesap_id, urun_id, tarih and saat are what a post is recognised by.
    // isGovdesi writes them, so a key renamed there must be renamed here too.
    const qint64 hesap = djI(azAlan(govde, "hesap_id"));
    const qint64 urun = djI(azAlan(govde, "urun_id"));
    // Day key and time joined by a space, for instance "2031-01-05 10:00". The match below is on
    // the start of the planned time, so one that goes on with seconds still fits.
    const QString zaman = djS(azAlan(govde, "tarih")) + u' ' + djS(azAlan(govde, "saat"));
    for (const DjTakvimOgesi &o : ay.tumOgeler()) {
        if (!o.isGonderi() || !o.ai || djI(azAlan(o.ham, "hesap_id")) != hesap ||
            !o.planlananZaman.startsWith(zaman))
            continue;
        // Only a positive id that differs rules the item out. With 0 the item counts on account
        // and time alone.
        const qint64 u = djI(azAlan(o.ham, "urun_id"));
        if (u > 0 && u != urun)
            continue;
        DjTopluUretim r;
        r.gonderiId = o.id;
        r.caption = o.metin;
        r.medya = o.medya;
        // An item without a media list still hands on its cover, as the only entry of the list.
        if (r.medya.isEmpty() && !o.kapak.isEmpty()) {
            DjMedya m;
            m.url = o.kapak;
            r.medya << m;
        }
        return r;
    }
    return std::nullopt;
}

} // namespace

// Both parameters are taken by value because the coroutine suspends: its frame keeps its own
// copies while the calendar is read. A failed read is not caught here and reaches the awaiting
// caller.
QCoro::Task<std::optional<DjTopluUretim>> isiTakvimdeOku(DijitalIstemci istemci, Json govde) {
    // The first seven characters are the month: "2031-01-05" gives "2031-01".
    const QString ay = djS(azAlan(govde, "tarih")).left(7);
    const QString durum;
    const DjTakvimAy a = co_await istemci.takvim(ay, 0, durum);
    co_return takvimdeBul(govde, a);
}

// Pairs run day by day and, within a day, in the order of the loaded accounts: two days with
// accounts A and B give day 1 A, day 1 B, day 2 A, day 2 B. An id in matris that is not among the
// loaded accounts makes no job.
QList<Is> SihirbazState::isleriKur() {
    QList<std::pair<QString, DjHesap>> ciftler;
    const QList<DjHesap> bagli = hesaplar.value_or(QList<DjHesap>());
    for (const QString &g : siraliGunler())
        for (const DjHesap &h : bagli)
            if (matris.value(g).contains(h.id))
                ciftler << std::pair{g, h};
    // Called and dereferenced without a check, unlike the optional hooks, so it must be set and
    // must return a generator.
    const std::unique_ptr<QRandomGenerator> r = k_.rastgele();
    const QList<DjUrun> urunler = urunDagit(int(ciftler.size()), seciliUrunler, *r);
    QList<Is> l;
    // The shorter of the two lists sets the number of jobs, so a product list shorter than the
    // pairs never leads to an index past its end.
    for (qsizetype i = 0; i < ciftler.size() && i < urunler.size(); ++i)
        l << Is{.tarih = ciftler[i].first, .saat = saat, .hesap = ciftler[i].second, .urun = urunler[i]};
    return l;
}

// Account, product, day and time come from the job, the rest from the state's fields at the moment
// of the call. uret calls it right before each request.
Json SihirbazState::isGovdesi(const Is &is) const {
    Json g = Json::object();
    g["hesap_id"] = is.hesap.id;
    g["urun_id"] = is.urun.id;
    g["tarih"] = is.tarih.toStdString();
    g["saat"] = is.saat.toStdString();
    g["icerik_turu"] = icerikTuru.toStdString();
    g["tone"] = tone.toStdString();
    g["purpose"] = purpose.toStdString();
    g["language"] = language.toStdString();
    // The two switches travel as the numbers 1 and 0, not as JSON booleans.
    g["include_hashtags"] = includeHashtags ? 1 : 0;
    g["gorsel_uret"] = gorselUret ? 1 : 0;
    g["aspect_ratio"] = aspectRatio.toStdString();
    return g;
}

// Appends, so the list is oldest first. It emits nothing; the callers signal once their other
// changes are made.
void SihirbazState::gunlukEkle(const QString &metin, bool hata) {
    gunluk << GunlukSatiri{.zaman = simdi(), .metin = metin, .hata = hata};
}

int SihirbazState::uretilen() const {
    return int(std::count_if(isler.begin(), isler.end(), [](const Is &i) { return i.uretildi(); }));
}

std::optional<QString> SihirbazState::kapanisAyi() const {
    if (calisiyor)
        return std::nullopt;
    // The jobs lie in day order, so the first produced one also has the earliest month.
    for (const Is &i : isler)
        if (i.uretildi())
            return i.tarih.left(7);
    return std::nullopt;
}

// Null for an index out of range, for a job that was not sent, and for a flow that has been
// destroyed. The guards of tekrarDene and birak lean on this for negative indexes.
SihirbazState::Akis *SihirbazState::akis(int i) const {
    return i >= 0 && i < akislar_.size() ? akislar_[i].data() : nullptr;
}

QString SihirbazState::kimlik(int i) const {
    return kimlikler_.value(i);
}

void SihirbazState::yenile(int i) {
    Q_EMIT isDegisti(i);
    Q_EMIT degisti();
}

// Only raises a flag. uret reads it before the next job, so a request already under way finishes
// and its result is kept.
void SihirbazState::durdur() {
    if (!calisiyor || durdurIstendi)
        return;
    durdurIstendi = true;
    Q_EMIT degisti();
}

QCoro::Task<> SihirbazState::baslat() {
    if (calisiyor || adim >= 4)
        co_return;
    QPointer<SihirbazState> ben(this);
    // Without the hook the right counts as given; an empty answer means the rights are still
    // loading.
    std::optional<bool> yetki = k_.olusturmaYetkisi ? k_.olusturmaYetkisi() : std::optional<bool>(true);
    if (!yetki && k_.yetkiyiBekle) {
        // The rights are still loading: the start waits for them (a failed read holds nothing).
        yetki = co_await k_.yetkiyiBekle();
        if (!ben || kapali_)
            co_return;
    }
    if (!yetki.value_or(false)) {
        if (k_.hataKutusu) {
            const QString baslik = QStringLiteral("Üretim başlatılamadı");
            const QString metin = QStringLiteral("Bu işlem için yetkiniz yok.");
            co_await k_.hataKutusu(baslik, metin);
        }
        co_return;
    }
    const int sayi = icerikSayisi();
    if (sayi < 1)
        co_return;
    // Stays false without an onay hook, so nothing runs unconfirmed.
    bool onaylandi = false;
    if (k_.onay)
        onaylandi = co_await k_.onay(sayi);
    // The confirmation suspended this coroutine, so everything checked before it may have changed,
    // including a second start that got through meanwhile. ben is tested first because the other
    // conditions read members.
    if (!ben || kapali_ || !onaylandi || calisiyor || adim >= 4)
        co_return;
    // isler, akislar_ and kimlikler_ get the same length here, and one index addresses all three.
    // The ids are made before the first request, so a job keeps the same id for its write, its
    // pending key and its retries.
    isler = isleriKur();
    akislar_ = QList<QPointer<Akis>>(isler.size());
    kimlikler_.clear();
    for (qsizetype i = 0; i < isler.size(); ++i)
        kimlikler_ << modulIslemIdUret();
    adim = 4;
    aktifIs = -1;
    calisiyor = true;
    durdurIstendi = false;
    bittiMi = false;
    durmaNedeni.clear();
    gunluk.clear();
    gunlukEkle(QStringLiteral("Üretim başladı: ") + QString::number(isler.size()) +
               QStringLiteral(" içerik."));
    Q_EMIT degisti();
    co_await uret();
}

SihirbazState::Akis *SihirbazState::akisKur(int i) {
    const DijitalIstemci istemci = istemci_;
    // The lambda is no coroutine itself: it hands back the task of isiTakvimdeOku, which owns its
    // arguments, so nothing in the suspended work refers to the captures. It captures a copy of
    // the client and not the state.
    Akis::GovdeliSonuclandirma sorgu = [istemci](QString,
                                                 Json govde) -> QCoro::Task<std::optional<DjTopluUretim>> {
        // A job held without its body cannot be looked for: the question cannot tell.
        if (govde.empty())
            throw DjHata(ModulHatasi::kBeklenmeyen, std::nullopt, ApiErrorKind::unknown);
        return isiTakvimdeOku(istemci, std::move(govde));
    };
    // The state is the Qt parent and so owns the flow; akislar_ only watches it.
    auto *a = new Akis({}, std::move(sorgu), dijitalAkisAyari(), this);
    if (bekleyen_)
        a->bekleyenDosyasiAyarla(bekleyen_, kAnahtarOneki + kimlikler_[i]);
    akislar_[i] = a;
    return a;
}

// Translates the flow's stage into the job's fields after a first send, a retry or a hit in the
// calendar. A missing flow, or one without an error of its own, becomes an unexpected error.
std::optional<DjHata> SihirbazState::sonucuIsle(int i) {
    Akis *a = akis(i);
    Is &is = isler[i];
    if (a && a->asama() == YazmaAsamasi::basarili) {
        const DjTopluUretim r = a->sonuc().value_or(DjTopluUretim{});
        is.acik = false;
        is.caption = r.caption;
        is.kapak = r.kapak();
        is.mesaj = r.gorselHata;
        is.gonderiId = r.gonderiId;
        // A post without a cover is still a produced one, so it resets the count of failures in
        // uret.
        is.durum = is.kapak.isEmpty() ? IsDurumu::gorselsiz : IsDurumu::tamam;
        const QString baslik = r.urun.isEmpty() ? is.urun.ad : r.urun;
        gunlukEkle(is.etiket() + QStringLiteral(": \"") + baslik + QStringLiteral("\" üretildi") +
                   (is.kapak.isEmpty() ? QStringLiteral(" (görselsiz)") : QString()) + u'.');
        if (!r.gorselHata.isEmpty())
            gunlukEkle(is.etiket() + QStringLiteral(": görsel üretilemedi: ") + r.gorselHata, true);
        return std::nullopt;
    }
    DjHata h =
        a && a->hata() ? *a->hata() : DjHata(ModulHatasi::kBeklenmeyen, std::nullopt, ApiErrorKind::unknown);
    is.durum = IsDurumu::hata;
    is.mesaj = h.message();
    // Only an undecided outcome keeps the job open; after a definite error there is no retry or
    // drop for it.
    is.acik = a && a->asama() == YazmaAsamasi::belirsiz;
    gunlukEkle(is.etiket() + QStringLiteral(": ") + h.message(), true);
    return h;
}

QCoro::Task<> SihirbazState::uret() {
    QPointer<SihirbazState> ben(this);
    // Failures in a row. A success sets it to zero, a skipped job leaves it as it is: failure,
    // skip, failure makes 2.
    int artArda = 0;
    for (int i = 0; i < isler.size(); ++i) {
        if (kapali_)
            co_return;
        if (durdurIstendi) {
            durmaNedeni = QStringLiteral("Üretim sizin isteğinizle durduruldu.");
            break;
        }
        // Used only up to the request. After the wait the job is reached through its index again.
        Is &is = isler[i];
        const QDateTime yayin = QDateTime::fromString(is.tarih + u' ' + is.saat + QStringLiteral(":00"),
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Tested before each request, since the earlier ones took time. At 09:58:00 a 10:00 post
        // is exactly 120 seconds away and still goes; at 09:58:01 it is skipped.
        if (!yayin.isValid() || yayin < simdi().addSecs(120)) {
            is.durum = IsDurumu::atlandi;
            is.mesaj = QStringLiteral("Yayın saati geçtiği için atlandı");
            gunlukEkle(is.etiket() + QStringLiteral(": yayın saati geçtiği için atlandı."), true);
            yenile(i);
            continue;
        }
        aktifIs = i;
        is.durum = IsDurumu::uretiliyor;
        yenile(i);
        Akis *a = akisKur(i);
        const Json govde = isGovdesi(is);
        Akis::Gonderim g = istemci_.gonderim<DjTopluUretim>([govde](const DijitalIstemci &c, QString kimlik) {
            return c.topluUret(govde, std::move(kimlik));
        });
        const QString id = kimlikler_[i];
        try {
            co_await a->yazKimlikle(govde, id, std::move(g));
        } catch (...) {
            // A state error of the flow: treated below as the flow's failure.
        }
        // The wait may have outlived the state, so no member may be touched before ben is tested.
        if (!ben || kapali_)
            co_return;
        const std::optional<DjHata> hata = sonucuIsle(i);
        if (!hata) {
            artArda = 0;
            yenile(i);
            continue;
        }
        ++artArda;
        yenile(i);
        const std::optional<int> kod = hata->kod();
        // Not signed in or not allowed: the next jobs would meet the same refusal, so one such
        // answer ends the run.
        if (kod == 401 || kod == 403) {
            durmaNedeni = hata->message();
            break;
        }
        // Only the latest failure has to be of unknown outcome; the one before it may be of any
        // kind. Two plain errors do not stop here and wait for the third below.
        if (hata->belirsiz() && artArda >= 2) {
            durmaNedeni = QStringLiteral("Sunucu art arda yanıt vermedi; üretim durduruldu.");
            break;
        }
        if (artArda >= 3) {
            durmaNedeni = QStringLiteral("Art arda 3 hata alındı; üretim durduruldu.");
            break;
        }
    }
    if (k_.takvimiTazele)
        k_.takvimiTazele();
    // The hook above runs outside code that may close or destroy the wizard, hence the test after
    // it.
    if (!ben || kapali_)
        co_return;
    calisiyor = false;
    bittiMi = true;
    aktifIs = -1;
    const QString uretilenMetni = QString::number(uretilen());
    if (!durmaNedeni.isEmpty())
        gunlukEkle(durmaNedeni + u' ' + uretilenMetni + QStringLiteral(" içerik üretildi."), true);
    else
        gunlukEkle(QStringLiteral("Üretim tamamlandı: ") + uretilenMetni + QStringLiteral(" / ") +
                   QString::number(isler.size()) + QStringLiteral(" içerik üretildi."));
    // Sent with calisiyor already false, so listeners see a finished run while the open jobs are
    // still being looked up below.
    Q_EMIT degisti();
    co_await acikIsleriSonuclandir();
}

// The calendar read again after the run settles the open jobs whose posts are there.
QCoro::Task<> SihirbazState::acikIsleriSonuclandir() {
    QPointer<SihirbazState> ben(this);
    for (int i = 0; i < isler.size(); ++i) {
        if (!ben || kapali_)
            co_return;
        Akis *a = akis(i);
        if (!isler[i].acik || !a)
            continue;
        // Asks the query built in akisKur. With any answer but tamamlandi the job stays open.
        const YazmaSorgusu s = co_await a->durumuSor();
        if (!ben || kapali_)
            co_return;
        if (s == YazmaSorgusu::tamamlandi) {
            sonucuIsle(i);
            gunlukEkle(isler[i].etiket() + QStringLiteral(": takvimde bulundu."));
            yenile(i);
        }
    }
}

QCoro::Task<> SihirbazState::tekrarDene(int i) {
    Akis *a = akis(i);
    // One request at a time, also for the retries after the run.
    if (calisiyor || aktifIs >= 0 || !a || i >= isler.size() || !isler[i].acik)
        co_return;
    QPointer<SihirbazState> ben(this);
    isler[i].durum = IsDurumu::uretiliyor;
    // Marks the retry as the one request under way; the guards here and in birak refuse while it
    // is set.
    aktifIs = i;
    yenile(i);
    co_await a->tekrarDene();
    if (!ben || kapali_)
        co_return;
    // Released before the signals, so that whoever reacts to them finds no request under way.
    aktifIs = -1;
    sonucuIsle(i);
    yenile(i);
    if (k_.takvimiTazele)
        k_.takvimiTazele();
}

QCoro::Task<> SihirbazState::birak(int i) {
    Akis *a = akis(i);
    if (calisiyor || aktifIs >= 0 || !a || i >= isler.size() || !isler[i].acik)
        co_return;
    QPointer<SihirbazState> ben(this);
    co_await a->birak();
    if (!ben || kapali_)
        co_return;
    // durum stays hata, so the job still counts as failed; only its retry and drop end.
    isler[i].acik = false;
    gunlukEkle(isler[i].etiket() + QStringLiteral(": bırakıldı."), true);
    yenile(i);
}

} // namespace tarvix::dijital_toplu
