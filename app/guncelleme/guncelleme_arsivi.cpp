#include <QFile>
#include <QFileInfo>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <unistd.h>

// The archive reader of the installer: libarchive and the compression libraries behind it are
// loaded only when an update is unpacked (see arsiviAc).

namespace tarvix {

namespace {

QByteArray yerel(const QString &yol) {
    return QFile::encodeName(yol);
}

// A member name that stays inside the folder it is unpacked into.
bool iceridekiAdMi(const QString &ad) {
    if (ad.isEmpty() || ad.startsWith(u'/'))
        return false;
    for (const QString &parca : ad.split(u'/', Qt::SkipEmptyParts))
        if (parca == QLatin1String(".."))
            return false;
    return true;
}

struct ArsivSilici {
    void operator()(archive *a) const { archive_read_free(a); }
};
struct DiskSilici {
    void operator()(archive *a) const { archive_write_free(a); }
};

// What unpacking may write at most: ten times the archive, never more than 2 GiB. The signature
// says who made the archive, not that its contents are sane; a few kilobytes of gzip can hold
// gigabytes of zeros.
constexpr qint64 kEnFazlaOran = 10;
constexpr qint64 kEnFazlaBayt = qint64(2) * 1024 * 1024 * 1024;

qint64 acilmaSiniri(qint64 arsivBoyutu) {
    return std::min(kEnFazlaBayt, std::max<qint64>(0, arsivBoyutu) * kEnFazlaOran);
}

QString sinirAsildi() {
    return QStringLiteral("arşiv açıldığında izin verilenden büyük");
}

QString arsivHatasi(archive *a) {
    const char *metin = archive_error_string(a);
    return metin ? QString::fromLocal8Bit(metin) : QStringLiteral("bilinmeyen arşiv hatası");
}

} // namespace

std::optional<QString> arsivdenCikar(const QByteArray &arsiv, const QString &hedef) {
    // Written under the folder's real path: the secure-link check must not trip over a link
    // somewhere above the installation.
    const QString kok = QFileInfo(hedef).canonicalFilePath();
    if (kok.isEmpty())
        return QStringLiteral("hedef klasör yok");
    std::unique_ptr<archive, ArsivSilici> okuyucu(archive_read_new());
    archive_read_support_filter_gzip(okuyucu.get());
    archive_read_support_format_tar(okuyucu.get());
    if (archive_read_open_memory(okuyucu.get(), arsiv.constData(), size_t(arsiv.size())) != ARCHIVE_OK)
        return arsivHatasi(okuyucu.get());
    std::unique_ptr<archive, DiskSilici> yazici(archive_write_disk_new());
    archive_write_disk_set_options(
        yazici.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                          ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_NO_OVERWRITE);
    const qint64 sinir = acilmaSiniri(arsiv.size());
    qint64 yazilan = 0;
    archive_entry *uye = nullptr;
    for (;;) {
        const int r = archive_read_next_header(okuyucu.get(), &uye);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK)
            return arsivHatasi(okuyucu.get());
        const QString ad = QString::fromUtf8(archive_entry_pathname(uye));
        if (!iceridekiAdMi(ad))
            return QStringLiteral("arşivde klasör dışına çıkan bir öğe var: ") + ad;
        const mode_t tur = archive_entry_filetype(uye);
        if (archive_entry_hardlink(uye) || (tur != AE_IFREG && tur != AE_IFDIR && tur != AE_IFLNK))
            return QStringLiteral("arşivde izin verilmeyen bir öğe var: ") + ad;
        if (tur == AE_IFLNK) {
            const char *hedefAdi = archive_entry_symlink(uye);
            if (!hedefAdi || !iceridekiAdMi(QString::fromUtf8(hedefAdi)))
                return QStringLiteral("arşivde klasör dışına çıkan bir bağlantı var: ") + ad;
        }
        // What the header announces is checked before anything of the member is written.
        if (archive_entry_size_is_set(uye) && archive_entry_size(uye) > sinir - yazilan)
            return sinirAsildi();
        archive_entry_set_perm(uye, archive_entry_perm(uye) & 0755);
        archive_entry_set_uid(uye, ::geteuid());
        archive_entry_set_gid(uye, ::getegid());
        const QByteArray tam = yerel(kok + u'/' + ad);
        archive_entry_copy_pathname(uye, tam.constData());
        if (archive_write_header(yazici.get(), uye) != ARCHIVE_OK)
            return arsivHatasi(yazici.get());
        const void *blok = nullptr;
        size_t boyut = 0;
        la_int64_t konum = 0;
        qint64 uyeBoyu = 0;
        for (;;) {
            const int v = archive_read_data_block(okuyucu.get(), &blok, &boyut, &konum);
            if (v == ARCHIVE_EOF)
                break;
            if (v != ARCHIVE_OK)
                return arsivHatasi(okuyucu.get());
            // And so is what comes, the holes of a sparse member counted as written.
            const qint64 uyeSonu = qint64(konum) + qint64(boyut);
            if (uyeSonu > sinir - yazilan)
                return sinirAsildi();
            uyeBoyu = std::max(uyeBoyu, uyeSonu);
            if (archive_write_data_block(yazici.get(), blok, boyut, konum) != ARCHIVE_OK)
                return arsivHatasi(yazici.get());
        }
        if (archive_write_finish_entry(yazici.get()) != ARCHIVE_OK)
            return arsivHatasi(yazici.get());
        yazilan += uyeBoyu;
    }
    if (archive_write_close(yazici.get()) != ARCHIVE_OK)
        return arsivHatasi(yazici.get());
    return std::nullopt;
}

} // namespace tarvix

// The entry point of guncelleme_arsivi.so: false and the reason in *hata when unpacking failed.
extern "C" Q_DECL_EXPORT bool tarvix_arsivi_ac(const QByteArray *arsiv, const QString *hedef, QString *hata) {
    const std::optional<QString> sonuc = tarvix::arsivdenCikar(*arsiv, *hedef);
    if (sonuc)
        *hata = *sonuc;
    return !sonuc;
}
