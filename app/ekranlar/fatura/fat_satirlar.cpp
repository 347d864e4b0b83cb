#include "app/ekranlar/fatura/fat_satirlar.h"

#include <QHash>

#include <cstring>
#include <vector>

namespace tarvix {

namespace {

// A text that repeats across rows goes into the set's table once; its place in a row is two
// bytes. Past the table's limit, and for texts unique to a row, the text itself is kept.
constexpr int kTabloSiniri = 65535;
constexpr int kSaklanan = 512;

class Yazici {
public:
    Yazici(QByteArray &b, QStringList &tablo, QHash<QString, int> *sira)
        : b_(b), tablo_(tablo), sira_(sira) {}

    void bayt(quint8 v) { b_.append(char(v)); }
    void sayi(qint64 v) {
        quint64 z = (quint64(v) << 1) ^ quint64(v >> 63);
        while (z >= 0x80) {
            b_.append(char((z & 0x7F) | 0x80));
            z >>= 7;
        }
        b_.append(char(z));
    }
    void gercek(double v) {
        char t[8];
        std::memcpy(t, &v, 8);
        b_.append(t, 8);
    }
    void duz(const QString &m) {
        const QByteArray u = m.toUtf8();
        sayi(u.size());
        b_.append(u);
    }
    // 0 empty, 1 the table, 2 the text itself.
    void metin(const QString &m) {
        if (m.isEmpty()) {
            bayt(0);
            return;
        }
        int i = -1;
        if (sira_) {
            const auto it = sira_->constFind(m);
            if (it != sira_->constEnd()) {
                i = *it;
            } else if (tablo_.size() < kTabloSiniri) {
                i = int(tablo_.size());
                tablo_.append(m);
                sira_->insert(m, i);
            }
        } else {
            i = int(tablo_.indexOf(m));
            if (i < 0 && tablo_.size() < kTabloSiniri) {
                i = int(tablo_.size());
                tablo_.append(m);
            }
        }
        if (i < 0) {
            bayt(2);
            duz(m);
            return;
        }
        bayt(1);
        b_.append(char(i & 0xFF));
        b_.append(char((i >> 8) & 0xFF));
    }
    void tek(const QString &m) {
        bayt(m.isEmpty() ? 0 : 2);
        if (!m.isEmpty())
            duz(m);
    }

private:
    QByteArray &b_;
    QStringList &tablo_;
    QHash<QString, int> *sira_;
};

class Okuyucu {
public:
    Okuyucu(const QByteArray &b, const QStringList &tablo)
        : p_(b.constData()), son_(b.constData() + b.size()), tablo_(tablo) {}

    quint8 bayt() { return p_ < son_ ? quint8(*p_++) : 0; }
    qint64 sayi() {
        quint64 z = 0;
        int kay = 0;
        while (p_ < son_) {
            const quint8 c = quint8(*p_++);
            z |= quint64(c & 0x7F) << kay;
            if (!(c & 0x80))
                break;
            kay += 7;
        }
        return qint64(z >> 1) ^ -qint64(z & 1);
    }
    double gercek() {
        double v = 0;
        if (son_ - p_ >= 8)
            std::memcpy(&v, p_, 8);
        p_ += 8;
        return v;
    }
    QString duz() {
        const qint64 n = sayi();
        const QString m = QString::fromUtf8(p_, qsizetype(n));
        p_ += n;
        return m;
    }
    QString metin() {
        switch (bayt()) {
        case 1: {
            const int i = int(quint8(p_[0])) | (int(quint8(p_[1])) << 8);
            p_ += 2;
            return tablo_.value(i);
        }
        case 2:
            return duz();
        default:
            return {};
        }
    }

private:
    const char *p_;
    const char *son_;
    const QStringList &tablo_;
};

void yaz(Yazici &y, const FatSatir &s) {
    y.sayi(s.id);
    y.metin(s.yon);
    y.tek(s.faturaNo);
    y.metin(s.tarih);
    y.metin(s.karsiTaraf);
    y.metin(s.paraBirimi);
    y.metin(s.durumKodu);
    y.metin(s.tip);
    y.metin(s.senaryo);
    y.gercek(s.toplam);
    y.gercek(s.odenecek);
    y.bayt(quint8(s.yeniBicim) | quint8(s.gecersiz) << 1 | quint8(s.belge.var) << 2 |
           quint8(s.belge.uzak) << 3 | quint8(s.belge.xml) << 4 | quint8(s.matrah.has_value()) << 5 |
           quint8(s.kdv.has_value()) << 6 | quint8(s.gecersizNeden.has_value()) << 7);
    y.metin(s.kaynak);
    y.tek(s.uuid);
    y.tek(s.zarf);
    y.tek(s.olusturma);
    y.tek(s.guncelleme);
    y.metin(s.karsiVkn);
    y.metin(s.gonderen.ad);
    y.metin(s.gonderen.vkn);
    y.metin(s.alici.ad);
    y.metin(s.alici.vkn);
    if (s.matrah)
        y.gercek(*s.matrah);
    if (s.kdv)
        y.gercek(*s.kdv);
    y.metin(s.durum.kod);
    y.metin(s.durum.yanit);
    y.metin(s.durum.gibKodu);
    y.metin(s.durum.etiket);
    y.metin(s.durum.ton);
    if (s.gecersizNeden)
        y.metin(*s.gecersizNeden);
    const auto ad = [&y](const std::optional<FatAd> &a) {
        y.bayt(a.has_value());
        if (a) {
            y.sayi(a->id);
            y.metin(a->ad);
        }
    };
    y.bayt(s.onay.has_value());
    if (s.onay) {
        y.metin(s.onay->durum);
        y.metin(s.onay->akis);
        ad(s.onay->atanan);
    }
    y.sayi(s.cari.id);
    y.metin(s.cari.ad);
    y.sayi(s.cari.bagliId);
    ad(s.cari.eslesen);
    y.metin(s.stokTipi);
    y.metin(s.stokTipiAd);
    y.tek(s.notlar);
    y.tek(s.belge.anahtar);
    y.metin(s.otomatikPazaryeri);
    y.bayt(s.iptal.has_value());
    if (s.iptal) {
        y.bayt(quint8(s.iptal->uygun) | quint8(s.iptal->kalanGun.has_value()) << 1);
        y.metin(s.iptal->neden);
        if (s.iptal->kalanGun)
            y.sayi(*s.iptal->kalanGun);
    }
}

FatSatir oku(Okuyucu &o) {
    FatSatir s;
    s.id = o.sayi();
    s.yon = o.metin();
    s.faturaNo = o.metin();
    s.tarih = o.metin();
    s.karsiTaraf = o.metin();
    s.paraBirimi = o.metin();
    s.durumKodu = o.metin();
    s.tip = o.metin();
    s.senaryo = o.metin();
    s.toplam = o.gercek();
    s.odenecek = o.gercek();
    const quint8 b = o.bayt();
    s.yeniBicim = b & 1;
    s.gecersiz = b & 2;
    s.belge.var = b & 4;
    s.belge.uzak = b & 8;
    s.belge.xml = b & 16;
    s.kaynak = o.metin();
    s.uuid = o.metin();
    s.zarf = o.metin();
    s.olusturma = o.metin();
    s.guncelleme = o.metin();
    s.karsiVkn = o.metin();
    s.gonderen.ad = o.metin();
    s.gonderen.vkn = o.metin();
    s.alici.ad = o.metin();
    s.alici.vkn = o.metin();
    if (b & 32)
        s.matrah = o.gercek();
    if (b & 64)
        s.kdv = o.gercek();
    s.durum.kod = o.metin();
    s.durum.yanit = o.metin();
    s.durum.gibKodu = o.metin();
    s.durum.etiket = o.metin();
    s.durum.ton = o.metin();
    if (b & 128)
        s.gecersizNeden = o.metin();
    const auto ad = [&o]() -> std::optional<FatAd> {
        if (!o.bayt())
            return std::nullopt;
        FatAd a;
        a.id = o.sayi();
        a.ad = o.metin();
        return a;
    };
    if (o.bayt()) {
        FatSatirOnay onay;
        onay.durum = o.metin();
        onay.akis = o.metin();
        onay.atanan = ad();
        s.onay = onay;
    }
    s.cari.id = o.sayi();
    s.cari.ad = o.metin();
    s.cari.bagliId = o.sayi();
    s.cari.eslesen = ad();
    s.stokTipi = o.metin();
    s.stokTipiAd = o.metin();
    s.notlar = o.metin();
    s.belge.anahtar = o.metin();
    s.otomatikPazaryeri = o.metin();
    if (o.bayt()) {
        FatSatirIptal iptal;
        const quint8 f = o.bayt();
        iptal.uygun = f & 1;
        iptal.neden = o.metin();
        if (f & 2)
            iptal.kalanGun = o.sayi();
        s.iptal = iptal;
    }
    return s;
}

} // namespace

struct FatSatirlar::Ic {
    QList<QByteArray> paketler;
    QList<qint64> idler;
    QHash<qint64, qsizetype> sira;
    QStringList tablo;
    QHash<QString, int> tabloSira;
    struct Saklanan {
        qsizetype i = -1;
        FatSatir satir;
    };
    // The rows unpacked last, each in the slot of its position modulo the size: the rows of one
    // view never push each other out.
    mutable std::vector<Saklanan> saklanan = std::vector<Saklanan>(kSaklanan);
};

FatSatirlar::FatSatirlar() : ic_(std::make_shared<Ic>()) {}

void FatSatirlar::ekle(const FatSatir &satir) {
    QByteArray b;
    Yazici y(b, ic_->tablo, &ic_->tabloSira);
    yaz(y, satir);
    b.squeeze();
    ic_->sira.insert(satir.id, ic_->paketler.size());
    ic_->paketler.append(std::move(b));
    ic_->idler.append(satir.id);
}

void FatSatirlar::temizle() {
    ic_ = std::make_shared<Ic>();
}

qsizetype FatSatirlar::size() const {
    return ic_->paketler.size();
}

FatSatir FatSatirlar::at(qsizetype i) const {
    if (i < 0 || i >= ic_->paketler.size())
        return {};
    Ic::Saklanan &s = ic_->saklanan[size_t(i % kSaklanan)];
    if (s.i != i) {
        Okuyucu o(ic_->paketler.at(i), ic_->tablo);
        s.satir = oku(o);
        s.i = i;
    }
    return s.satir;
}

qint64 FatSatirlar::id(qsizetype i) const {
    return ic_->idler.value(i);
}

qsizetype FatSatirlar::indeks(qint64 id) const {
    return ic_->sira.value(id, -1);
}

QByteArray FatSatirlar::paketle(const FatSatir &satir, QStringList &tablo) {
    QByteArray b;
    Yazici y(b, tablo, nullptr);
    yaz(y, satir);
    return b;
}

} // namespace tarvix
