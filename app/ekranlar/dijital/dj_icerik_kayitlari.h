#pragma once

// The content side's records: posts and their media, publish results, the content calendar,
// plans, the task board, the planner's option lists and the file archive. Read with the agency's
// lenient readers; addresses made absolute against the server's address (webKoku). None throws.

#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace tarvix {

// One medium of a post; rel is the server-relative path of an upload (an AI reference).
struct DjMedya {
    QString url; // absolute
    QString rel;
    QString type; // "image" when empty

    static DjMedya json(const Json &v, const QUrl &webKoku);
    // {"url", "type"}: rel stays here.
    Json toJson() const;
    bool operator==(const DjMedya &) const = default;
};

QList<DjMedya> djMedyalar(const Json &v, const QUrl &webKoku);

// The actions the server allows on a post; none when it sent no block.
struct DjGonderiEylemleri {
    bool iptal = false, sil = false, duzenle = false, platformdanKaldir = false, oku = false, aiKarar = false,
         gorselYenile = false, tasi = false;
    bool var = false;

    // tasi, when the block does not name it: a post still waiting, or failed.
    static DjGonderiEylemleri json(const Json &eylemler, const QString &durum);
};

struct DjGonderiParametreleri {
    QString altText; // "alt_text", else "alt"
    QString locationId, coverUrl, urunAd;
    QStringList userTags, collaborators;
    bool shareToFeed = true;
    bool alsoStory = false;
    bool ai = false;

    static DjGonderiParametreleri json(const Json &v);
};

// What the platform reports of a published post.
struct DjPlatformOkuma {
    QString postId, message, createdTime, permalink, pageName;
    QString okumaAt; // the time given, else "okuma_at"

    static DjPlatformOkuma json(const Json &v, const QString &okumaAt = {});
};

struct DjGonderiDetay {
    qint64 id = 0, hesapId = 0, cariId = 0, denemeSayisi = 0;
    QString platform, kullaniciAdi, hesapDurum, cariAdi, icerikTuru;
    QString hesapAvatar, kapak; // absolute
    QString metin;              // "metin", else "caption"
    QString planlananZaman, yayinlanmaAt, durum, onayLink, onaylayan, redSebebi, sonHata, providerPostId,
        permalink, createdAt;
    bool onayGerekli = false;
    QList<DjMedya> medya;
    DjGonderiParametreleri parametreler;
    std::optional<DjPlatformOkuma> platformOkuma;
    DjGonderiEylemleri eylemler;

    static DjGonderiDetay json(const Json &v, const QUrl &webKoku);
    bool onayLinkiGoster() const;
    // The planned time cannot be read, or it is less than a minute away (simdi: the present).
    bool saatiGecmis(const QDateTime &simdi = QDateTime::currentDateTime()) const;
};

struct DjYayinSatiri {
    bool ok = false;
    QString mesaj{}; // "msg", else "message"
    QString permalink{};
    QString hesap{}; // "hesap", else "kullanici_adi"
    qint64 gonderiId = 0;

    static DjYayinSatiri json(const Json &v);
};

struct DjYayinSonucu {
    bool basarili = false;
    QString mesaj{};
    bool scheduled = false, onay = false;
    QString onayLink{};
    QList<DjYayinSatiri> sonuc{};
    Json veri = Json::object();

    int basariliSayisi() const;
};

// One item of the content calendar: a post, or a task (kaynak "gorev").
struct DjTakvimOgesi {
    QString kaynak; // "gonderi" when empty
    qint64 id = 0, cariId = 0;
    QString durum, icerikTuru, platformRenk, kullaniciAdi, cariAdi, planlananZaman, planlananSaat, redSebebi,
        sonHata;
    QString metin;    // "metin" when not empty, else "baslik"
    QString platform; // "platform", else "platform_adi"
    QString tarih;    // "tarih", else "planlanan_tarih", else "teslim_tarihi"
    QString kapak;    // absolute
    bool ai = false;
    QList<DjMedya> medya;
    Json ham = Json::object();

    static DjTakvimOgesi json(const Json &v, const QUrl &webKoku);
    bool isGonderi() const { return kaynak == u"gonderi"; }
    bool isGorev() const { return kaynak == u"gorev"; }
    QString gun() const;
    // "HH:mm"; empty for an unreadable time or midnight.
    QString saat() const;
    std::optional<QColor> platformRengi() const { return djRenk(platformRenk); }
    bool tasinabilir() const;
    bool silinebilir() const;
};

// The content calendar of a month: its items by day key ("2025-03-14", in the answer's order)
// and its special days' names by day key, with the rest of the answer as it came. Read from
// "gunler" (an object of day keys); an answer that lists its items flat ("items", else "ogeler")
// is put into days by each item's day.
struct DjTakvimAy {
    QMap<QString, QList<DjTakvimOgesi>> gunler;
    QMap<QString, QStringList> ozelGunHaritasi;
    Json veri = Json::object();

    static DjTakvimAy json(const Json &veri, const QUrl &webKoku);
    // The month drawn while nothing was loaded.
    static DjTakvimAy bos();

    // Every item, day after day.
    QList<DjTakvimOgesi> tumOgeler() const;
    int toplamGonderi() const;
    QList<DjTakvimOgesi> aiOnayBekleyenler() const;
    QList<DjTakvimOgesi> ogeler(const QString &gun) const { return gunler.value(gun); }
    QStringList ozelGunler(const QString &gun) const { return ozelGunHaritasi.value(gun); }
};

// One content plan as the server lists it: every field present, a missing number 0, a missing
// text empty.
struct DjPlan {
    qint64 id = 0, cariId = 0, platformId = 0, sorumluPersonelId = 0;
    QString cariAdi, platformAdi, platformRenk, icerikTuru;
    QString planlananTarih; // yyyy-MM-dd (a longer text is read by its first ten characters)
    QString planlananSaat;  // HH:mm (only its first five characters count)
    QString baslik, aciklama, hashtag, durum, sorumluAd, notlar;

    static DjPlan json(const Json &v);
    // The first five characters of the hour ("09:30" of "09:30:00").
    QString saat() const { return planlananSaat.left(5); }
    // The platform's colour, blue #2563EB when it cannot be read.
    QColor platformRengi() const;
    bool operator==(const DjPlan &) const = default;
};

// A generated row of a bulk plan, sent back as it came.
struct DjTopluPlanSatiri {
    QString icerikTuru, planlananTarih, planlananSaat;

    static DjTopluPlanSatiri json(const Json &v);
    Json toJson() const;
    bool operator==(const DjTopluPlanSatiri &) const = default;
};

// A rule of a bulk plan: so many of a content type at a frequency.
struct DjPlanKurali {
    QString icerikTuru, siklikTipi;
    qint64 adet = 0;

    Json toJson() const;
};

struct DjGorev {
    qint64 id = 0, cariId = 0, sorumluPersonelId = 0;
    QString baslik, aciklama, cariAdi, sorumluAd, teslimTarihi, durum;
    QString oncelik; // "normal" when empty
    bool gecikti = false;

    static DjGorev json(const Json &v);
};

struct DjGorevKolonu {
    QString durum;
    QString etiket; // "label", else "ad"
    QList<DjGorev> gorevler{};

    static DjGorevKolonu json(const Json &v);
};

// A staff option: by "ad", "name", "ad_soyad" or "full_name", else first and last name.
struct DjSecenek {
    qint64 id = 0;
    QString ad{};

    static DjSecenek json(const Json &v);
};

// An agency client choice.
struct DjCariSecenek {
    qint64 id = 0;
    QString ad;

    static DjCariSecenek json(const Json &v);
};

struct DjPlatform {
    qint64 id = 0;
    QString ad;
    QString ikon;
    bool aktif = true;

    static DjPlatform json(const Json &v);
};

// The planner's option lists.
struct DjPlanMeta {
    QList<DjCariSecenek> musteriler; // the first of each id, ids from 1
    QList<DjPlatform> platformlar;
    DjSozluk icerikTurleri, planDurumlari, gorevDurumlari, oncelikler;
    QList<DjSecenek> personeller;

    static DjPlanMeta json(const Json &veri);
};

// An archived file or link.
struct DjDosya {
    qint64 id = 0, dosyaBoyutu = 0;
    QString cariAdi, dosyaKategorisi, kategoriAd, dosyaAdi, yukleyenAd, createdAt;
    bool isLink = false;
    QString adres; // a link's as it came, a file's absolute
    Json ham = Json::object();

    static DjDosya json(const Json &v, const QUrl &webKoku);
    // "" under a byte, "<n> KB" rounded up under a MiB, else "2,5 MB".
    QString boyutMetni() const;
};

// A product offered as an AI reference.
struct DjUrun {
    qint64 id = 0;
    QString ad, kod, barkod;
    QString gorselUrl; // absolute
    bool gorselVar = false;
    qint64 gorselSayisi = 0;

    static DjUrun json(const Json &v, const QUrl &webKoku);
};

} // namespace tarvix
