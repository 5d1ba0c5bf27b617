#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices of everything the Windows packages carry, and their check.

  notices.py generate --out DIR ...   writes DIR/THIRD-PARTY.txt and DIR/licenses/
  notices.py check PACKAGE            PACKAGE is the zip or an unpacked folder

generate names Tobrelo, Qt and each library compiled into the Qt that build.sh built, and
MinGW's run-time DLLs. What is compiled into Qt is not written down here: it is read from
Qt's own build (the Ninja graph and its record of the headers each object included) and matched
against the qt_attribution.json files of Qt's source tree, so a library that build.sh's feature
flags leave out is left out of the notices too, and one they bring in is named.

check fails when a DLL or program in the package is named in no notice, or when a licence file
that the notices name is missing or empty.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

NOTICES = "THIRD-PARTY.txt"
LICENSES = "licenses"
SOURCE_EXTENSIONS = (".c", ".cc", ".cpp", ".cxx")
OBJECT_EXTENSIONS = (".obj", ".o")


class NoticeError(Exception):
    pass


# ---------------------------------------------------------------------------------------------
# What the Qt build compiled


def ninja_tool(build_dir, tool, targets):
    """Runs a read-only Ninja tool over a copy of the build's manifest and deps log, so that the
    build folder itself (which a running Qt build may own) is never written to."""
    with tempfile.TemporaryDirectory(prefix="tobrelo-notices-") as copy:
        pending = ["build.ninja"]
        while pending:
            name = pending.pop()
            source = os.path.join(build_dir, name)
            if not os.path.isfile(source):
                raise NoticeError(f"{source} is missing: is {build_dir} a Ninja build of Qt?")
            os.makedirs(os.path.dirname(os.path.join(copy, name)), exist_ok=True)
            shutil.copyfile(source, os.path.join(copy, name))
            with open(source, encoding="utf-8", errors="replace") as manifest:
                for line in manifest:
                    match = re.match(r"^(?:include|subninja)\s+(\S+)", line)
                    if match:
                        pending.append(match.group(1))
        if os.path.isfile(os.path.join(build_dir, ".ninja_deps")):
            shutil.copyfile(os.path.join(build_dir, ".ninja_deps"), os.path.join(copy, ".ninja_deps"))
        result = subprocess.run(["ninja", "-C", copy, "-t", tool, *targets],
                                capture_output=True, text=True, check=False)
        if result.returncode != 0:
            raise NoticeError(f"ninja -t {tool} failed in a copy of {build_dir}: {result.stderr.strip()}")
        return result.stdout


def compiled_files(build_dir, targets):
    """Every file that went into the targets: their sources, recursively through the static
    libraries they link, and every header or source file their objects included."""
    def resolve(path):
        return os.path.realpath(os.path.join(build_dir, path))

    inputs = [line.strip() for line in ninja_tool(build_dir, "inputs", targets).splitlines() if line.strip()]
    files = {resolve(path) for path in inputs}
    objects = [path for path in inputs if path.endswith(OBJECT_EXTENSIONS)]
    if not objects:
        raise NoticeError(f"the Ninja build in {build_dir} compiles no objects into {', '.join(targets)}")
    recorded = 0
    for line in ninja_tool(build_dir, "deps", objects).splitlines():
        if line.startswith((" ", "\t")) and line.strip():
            files.add(resolve(line.strip()))
        elif "#deps" in line:
            recorded += 1
    if recorded < len(objects):
        # An object without recorded headers has not been compiled yet: what it includes (a
        # bundled library's code is often included, not compiled on its own) would be missed.
        raise NoticeError(f"{len(objects) - recorded} of the {len(objects)} objects of {', '.join(targets)} "
                          f"have not been compiled in {build_dir}; finish the Qt build first")
    return files


def qt_target(installed):
    """The Ninja output of a file of the install folder: Qt6Core.dll is bin/Qt6Core.dll,
    platforms/qwindows.dll is plugins/platforms/qwindows.dll."""
    return f"plugins/{installed}" if "/" in installed else f"bin/{installed}"


# ---------------------------------------------------------------------------------------------
# Qt's attribution files


def load_attributions(qt_source):
    """Every entry of every qt_attribution.json under src/ (the others describe build scripts,
    tests and tools that are never shipped)."""
    entries = []
    for folder, subfolders, names in os.walk(os.path.join(qt_source, "src")):
        subfolders.sort()
        if "qt_attribution.json" not in names:
            continue
        path = os.path.join(folder, "qt_attribution.json")
        with open(path, encoding="utf-8") as file:
            # Qt's files keep line breaks inside their copyright strings.
            data = json.loads(file.read(), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            entry["_folder"] = folder
            entries.append(entry)
    return entries


def claims(entry, files):
    """Whether the entry's code is among the compiled files. An entry that names its files
    claims those (a header counts: a table or a whole library may be included). One that names
    only a folder claims the C and C++ sources compiled from it, not its headers, which other
    code includes for declarations alone."""
    base = os.path.realpath(os.path.join(entry["_folder"], entry.get("Path", "")))
    named = entry.get("Files")
    if named:
        wanted = {os.path.realpath(os.path.join(base, name)) for name in re.split(r"[\s,]+", named) if name}
        return any(path in wanted for path in files)
    if os.path.isfile(base):
        return base in files
    prefix = base + os.sep
    return any(path.startswith(prefix) and path.endswith(SOURCE_EXTENSIONS) for path in files)


def entry_licence_files(entry):
    names = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
    if entry.get("CopyrightFile"):
        names = names + [entry["CopyrightFile"]]
    return [os.path.join(entry["_folder"], name) for name in names]


# ---------------------------------------------------------------------------------------------
# The Debian packages on this machine


def dpkg_owner(path):
    """The Debian binary package that installed path, its version, its source package and
    version, and the sources it was built with (Built-Using)."""
    real = os.path.realpath(path)
    result = subprocess.run(["dpkg-query", "-S", real], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise NoticeError(f"no Debian package owns {real}: its licence cannot be found")
    package = result.stdout.split(":", 1)[0].strip()
    fields = subprocess.run(["dpkg-query", "-W", "-f=${Version}\t${source:Package}\t${source:Version}\t${Built-Using}",
                             package], capture_output=True, text=True, check=True).stdout.split("\t")
    return package, fields[0], fields[1], fields[2], fields[3].strip()


def source_of(source, source_version, built_using):
    """Where a Debian package's source is: its source package, and the sources it was built
    from when they come from another (GCC's, for MinGW's GCC)."""
    where = f"the Debian source package {source} {source_version} (apt-get source {source}={source_version})"
    for using in filter(None, (part.strip() for part in built_using.split(","))):
        match = re.match(r"(\S+) \(= ([^)]+)\)", using)
        if match:
            where += (f", built from the Debian source package {match.group(1)} {match.group(2)} "
                      f"(apt-get source {match.group(1)}={match.group(2)})")
    return where


def runtime_exception(copyright_text):
    """The GCC Runtime Library Exception, as GCC's Debian copyright file quotes it."""
    match = re.search(r"^GCC RUNTIME LIBRARY EXCEPTION\n.*?^2\. No Weakening of GCC Copyleft\.\n\n.*?\n\n",
                      copyright_text, re.S | re.M)
    if not match:
        raise NoticeError("GCC's copyright file does not quote the GCC Runtime Library Exception")
    return match.group(0)


def gcc_copyright(copyright_text):
    """GCC's own copyright line, as its Debian copyright file states it."""
    match = re.search(r"^GCC is (Copyright .*?Inc\.)", copyright_text, re.S | re.M)
    if not match:
        raise NoticeError("GCC's copyright file does not say whose GCC is")
    return " ".join(match.group(1).split())


def dep5_parts(copyright_text, covers):
    """The copyright holders and licences of the stanzas of a machine-readable Debian copyright
    file whose Files field covers() accepts."""
    holders, licences = [], []
    for stanza in re.split(r"\n[ \t]*\n", copyright_text):
        files = re.match(r"Files:(.*?)\n(?=\S)", stanza, re.S)
        if not files or not covers(" ".join(files.group(1).split())):
            continue
        holder = re.search(r"^Copyright:(.*?)(?=^\S)", stanza + "\nX", re.S | re.M)
        licence = re.search(r"^License: *(\S.*)$", stanza, re.M)
        if holder:
            holders += [line.strip() for line in holder.group(1).strip().splitlines()]
        if licence and licence.group(1) not in licences:
            licences.append(licence.group(1))
    if not holders:
        raise NoticeError("the copyright file has no stanza for these files")
    return holders, " AND ".join(licences)


# What each MinGW run-time DLL is, and where its copyright file speaks of it; the package, the
# version and the texts come from dpkg.
RUNTIME = {
    "libstdc++-6.dll": ("GNU C++ Library (libstdc++), part of GCC", "gcc"),
    "libgcc_s_seh-1.dll": ("GCC low-level run-time library (libgcc)", "gcc"),
    "libssp-0.dll": ("GCC stack smashing protection library (libssp)", "gcc"),
    "libwinpthread-1.dll": ("MinGW-w64 POSIX threads library (winpthreads)", "mingw-w64-libraries/winpthreads/"),
}


# ---------------------------------------------------------------------------------------------
# Writing


class Writer:
    def __init__(self, out):
        self.out = out
        self.lines = []
        self.sections = 0
        os.makedirs(os.path.join(out, LICENSES), exist_ok=True)

    def copy(self, source, name):
        """Copies a licence text into licenses/ and returns its path in the package."""
        with open(source, "rb") as file:
            data = file.read()
        if not data.strip():
            raise NoticeError(f"the licence file {source} is empty")
        return self.write(name, data)

    def write(self, name, data):
        if isinstance(data, str):
            data = data.encode("utf-8")
        # Windows' Notepad and Wordpad read CR LF best; the texts are plain text.
        data = re.sub(rb"\r?\n", b"\r\n", data)
        target = os.path.join(self.out, LICENSES, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as file:
            file.write(data)
        return f"{LICENSES}/{name}"

    def section(self, title, fields, text=""):
        self.sections += 1
        heading = f"{self.sections}. {title}"
        self.lines += ["", heading, "-" * len(heading)]
        for label, value in fields:
            if not value:
                continue
            values = value if isinstance(value, list) else [value]
            first = True
            for item in values:
                for piece in str(item).splitlines() or [""]:
                    self.lines.append(f"{label + ':' if first else '':<16}{piece.strip()}".rstrip())
                    first = False
        if text:
            self.lines += [""] + text.strip("\n").splitlines()

    def finish(self, header):
        body = "\n".join(header + self.lines) + "\n"
        with open(os.path.join(self.out, NOTICES), "wb") as file:
            file.write(body.replace("\n", "\r\n").encode("utf-8"))


def safe_name(text):
    return re.sub(r"[^A-Za-z0-9._+-]+", "-", text).strip("-")


def generate(args):
    out = args.out
    if os.path.isdir(os.path.join(out, LICENSES)):
        shutil.rmtree(os.path.join(out, LICENSES))
    writer = Writer(out)

    # Tobrelo itself.
    # Its licence texts are the source tree's LICENSES/, installed as licenses/Tobrelo/: Windows
    # does not tell LICENSES from licenses apart.
    project_licences = ["COPYING.txt"] + [f"{LICENSES}/{args.name}/{name}"
                                          for name in sorted(os.listdir(args.project_licenses))]
    writer.section(f"{args.name} {args.version}", [
        ("Files", ", ".join(args.project_file)),
        ("Licence", "GPL-3.0-or-later; the word list engwoord.dat: GPL-3.0-or-later AND LicenseRef-SCOWL"),
        ("Copyright", args.copyright),
        ("Licence files", project_licences),
        ("Source", f"https://{args.home_page}, with the build script packaging/windows/build.sh"),
    ])

    # Qt.
    qt_source = os.path.realpath(args.qt_source)
    with open(os.path.join(qt_source, "debian", "changelog"), encoding="utf-8") as file:
        match = re.match(r"^(\S+) \(([^)]+)\)", file.readline())
    if not match:
        raise NoticeError(f"{qt_source}/debian/changelog does not name the source package")
    debian_source, debian_version = match.groups()
    upstream_version = re.sub(r"(\+dfsg.*|-[^-]*)$", "", debian_version)
    qt_copyright = ""
    with open(os.path.join(qt_source, "debian", "copyright"), encoding="utf-8") as file:
        stanza = re.search(r"^Files: \*\n(.*?)(?:\n\n|\Z)", file.read(), re.S | re.M)
        if stanza:
            copyright_field = re.search(r"^Copyright:(.*?)(?=^\S)", stanza.group(1) + "\nX", re.S | re.M)
            qt_copyright = copyright_field.group(1).strip() if copyright_field else ""
    if not qt_copyright:
        raise NoticeError(f"{qt_source}/debian/copyright gives no copyright for Qt's files")
    qt_licences = [writer.copy(os.path.join(qt_source, "LICENSES", name), f"Qt/{name}")
                   for name in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt")]
    debian_patches = []
    series = os.path.join(qt_source, "debian", "patches", "series")
    if os.path.isfile(series):
        with open(series, encoding="utf-8") as file:
            debian_patches = [line.split()[0] for line in file if line.strip() and not line.startswith("#")]
    own_patches = sorted(name for name in os.listdir(args.patches) if name.endswith(".patch")) \
        if os.path.isdir(args.patches) else []
    writer.section(f"Qt {upstream_version} (qtbase)", [
        ("Files", ", ".join(args.qt_file)),
        ("Licence", "LGPL-3.0-only (the GNU Lesser General Public License, version 3, which builds on the GNU "
                    "General Public License, version 3: both texts are here)"),
        ("Copyright", [qt_copyright, "(Debian's summary: each source file names its copyright holders)"]),
        ("Licence files", qt_licences),
        ("Source", [f"the Debian source package {debian_source} {debian_version} "
                    f"(apt-get source {debian_source}={debian_version}; also at "
                    f"https://snapshot.debian.org/package/{debian_source}/{debian_version.replace('+', '%2B')}/), "
                    f"with Debian's patches applied as apt-get source applies them",
                    "Qt's upstream source: https://download.qt.io/archive/qt/"]),
        ("Debian patches", ", ".join(debian_patches) or "none"),
        ("Our patches", (", ".join(f"packaging/windows/patches/qtbase/{name}" for name in own_patches)
                         or "none at present") + " (in Tobrelo's source, packaging/windows/patches/)"),
    ], text=f"""Tobrelo's programs load Qt from these DLLs at run time. You may replace them with your
own build of Qt {upstream_version}: packaging/windows/build.sh in Tobrelo's source fetches the source
package named above, applies the patches under packaging/windows/patches/, builds Qt with the
options written in build.sh, and builds and packs Tobrelo against it, so that you can change Qt,
rebuild it and relink Tobrelo with it. Should the places above no longer have this source, ask
the maintainers named at https://{args.home_page} for it.""")

    # The libraries compiled into Qt.
    files = compiled_files(os.path.realpath(args.qt_build), [qt_target(name) for name in args.qt_file])
    used = [entry for entry in load_attributions(qt_source) if claims(entry, files)]
    if not used:
        raise NoticeError("no qt_attribution.json entry matches what the Qt build compiled")
    used.sort(key=lambda entry: entry.get("Name", entry["Id"]).lower())
    for entry in used:
        licence_files = []
        for path in entry_licence_files(entry):
            # A plain-text extension, so that Windows opens every licence text with a double-click.
            name = os.path.basename(path)
            name = name if name.endswith(".txt") else name + ".txt"
            licence_files.append(writer.copy(path, f"Qt-{safe_name(entry['Id'])}/{name}"))
        copyright_text = entry.get("Copyright", "").strip()
        if copyright_text:
            licence_files.append(writer.write(f"Qt-{safe_name(entry['Id'])}/COPYRIGHT.txt",
                                              f"{entry['Name']}\n\n{copyright_text}\n\n{entry.get('License', '')}\n"))
        if not licence_files:
            raise NoticeError(f"{entry['Name']} ({entry['_folder']}) has neither a licence file nor a copyright")
        folder = os.path.relpath(os.path.realpath(os.path.join(entry["_folder"], entry.get("Path", ""))), qt_source)
        writer.section(f"{entry['Name']} (in Qt)", [
            ("Version", entry.get("Version", "")),
            ("Licence", f"{entry.get('License', '')} ({entry['LicenseId']})" if entry.get("LicenseId")
                        else entry.get("License", "")),
            ("Copyright", copyright_text),
            ("Licence files", licence_files),
            ("Used", entry.get("QtUsage", "")),
            ("Source", [f"{folder} in the Qt source named above",
                        *(f"upstream: {entry[key]}" for key in ("Homepage", "DownloadLocation") if entry.get(key))]),
        ])

    # MinGW's run-time DLLs.
    common_licences = {}
    for path in args.runtime:
        name = os.path.basename(path)
        if name not in RUNTIME:
            raise NoticeError(f"{name} is not a MinGW run-time DLL these notices know")
        description, part = RUNTIME[name]
        package, version, source, source_version, built_using = dpkg_owner(path)
        copyright_path = f"/usr/share/doc/{package}/copyright"
        with open(copyright_path, encoding="utf-8") as file:
            copyright_text = file.read()
        licence_files = [writer.copy(copyright_path, f"MinGW/{package}-copyright.txt")]
        if part == "gcc":
            licence = "GPL-3.0-or-later WITH GCC-exception-3.1"
            holders = [gcc_copyright(copyright_text)]
            licence_files.append(writer.write("MinGW/GCC-exception-3.1.txt", runtime_exception(copyright_text)))
            if "GPL-3" not in common_licences:
                common_licences["GPL-3"] = writer.copy(args.gpl3, "MinGW/GPL-3.0.txt")
            licence_files.append(common_licences["GPL-3"])
        else:
            # The folder's own files; its tests are not in the DLL.
            holders, licence = dep5_parts(copyright_text, lambda files: part in files and "/tests" not in files)
            licence += f" (as Debian's copyright file names them; the texts are in {licence_files[0]})"
        writer.section(description, [
            ("Files", name),
            ("Version", f"{version} (Debian package {package})"),
            ("Licence", licence),
            ("Copyright", holders + [f"(the whole record: {licence_files[0]}, Debian's copyright file of {package})"]),
            ("Licence files", licence_files),
            ("Source", source_of(source, source_version, built_using)),
        ])

    # The uninstaller the installer writes: NSIS's own stub.
    for pair in args.uninstaller:
        name, stub = pair.split("=", 1)
        package, version, source, source_version, built_using = dpkg_owner(stub)
        copyright_path = f"/usr/share/doc/{package}/copyright"
        with open(copyright_path, encoding="utf-8") as file:
            holders, _ = dep5_parts(file.read(), lambda files: files == "*")
        licence_files = [writer.copy(copyright_path, f"NSIS/{package}-copyright.txt")]
        writer.section("NSIS, the uninstaller the installer writes", [
            ("Files", name),
            ("Version", f"{version} (Debian package {package})"),
            ("Licence", "Zlib; its LZMA decompressor under the CPL with the LZMA SDK's exception "
                        "(both in the copyright file)"),
            ("Copyright", holders + [f"(the whole record: {licence_files[0]}, Debian's copyright file of {package})"]),
            ("Licence files", licence_files),
            ("Source", source_of(source, source_version, built_using)),
        ])

    writer.finish([
        f"{args.name} {args.version} for Windows: what this folder holds and under which terms",
        "",
        f"This folder holds {args.name} and the libraries it needs on Windows. Each part is named",
        "below with its files, version, licence, copyright and where its source is. The licence",
        f"texts are in the folder {LICENSES}/ ({args.name}'s own also in COPYING.txt).",
    ])


# ---------------------------------------------------------------------------------------------
# Checking a package


def read_package(path):
    """The package's files as {relative path: size}, and a reader, for a zip or a folder. The
    zip's single top folder is taken off."""
    if os.path.isdir(path):
        entries = {}
        for folder, _, names in os.walk(path):
            for name in names:
                full = os.path.join(folder, name)
                entries[os.path.relpath(full, path).replace(os.sep, "/")] = os.path.getsize(full)

        def read(name):
            with open(os.path.join(path, name), "rb") as file:
                return file.read()
        return entries, read
    archive = zipfile.ZipFile(path)
    infos = [info for info in archive.infolist() if not info.is_dir()]
    tops = {info.filename.split("/", 1)[0] for info in infos}
    top = tops.pop() + "/" if len(tops) == 1 and all("/" in info.filename for info in infos) else ""
    entries = {info.filename[len(top):]: info.file_size for info in infos}
    return entries, lambda name: archive.read(top + name)


def named_fields(text, label):
    """The values of the notices' fields labelled so, continuation lines included."""
    values, current = [], None
    for line in text.splitlines():
        if re.match(r"^\S[^:]*:\s", line) or re.match(r"^\S[^:]*:$", line):
            current = line.split(":", 1)[0] == label
            line = line.split(":", 1)[1]
        elif not line.startswith(" "):
            current = False
        if current:
            values += [value.strip() for value in line.split(",") if value.strip()]
    return values


def check(args):
    entries, read = read_package(args.package)
    problems = []
    if not entries.get(NOTICES):
        print(f"{args.package}: no {NOTICES}, or it is empty")
        return 1
    text = read(NOTICES).decode("utf-8")
    named = set(named_fields(text, "Files"))
    for name in sorted(entries):
        if name.lower().endswith((".dll", ".exe")) and name not in named:
            problems.append(f"{name} is named in no notice of {NOTICES}")
    licence_files = named_fields(text, "Licence files")
    if not licence_files:
        problems.append(f"{NOTICES} names no licence file")
    for name in licence_files:
        if name not in entries:
            problems.append(f"the licence file {name} named in {NOTICES} is missing")
        elif not read(name).strip():
            problems.append(f"the licence file {name} named in {NOTICES} is empty")
    for name in sorted(entries):
        if name.startswith(LICENSES + "/") and name not in licence_files:
            problems.append(f"{name} is named in no notice of {NOTICES}")
    for problem in problems:
        print(f"{args.package}: {problem}")
    if problems:
        return 1
    print(f"{args.package}: every DLL and program is named in {NOTICES}; "
          f"its {len(set(licence_files))} licence files are all there")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    gen = commands.add_parser("generate")
    gen.add_argument("--out", required=True)
    gen.add_argument("--name", required=True)
    gen.add_argument("--version", required=True)
    gen.add_argument("--copyright", required=True)
    gen.add_argument("--home-page", required=True)
    gen.add_argument("--project-file", action="append", required=True,
                     help="a file of the project's own in the folder (repeated)")
    gen.add_argument("--project-licenses", required=True, help="the project's LICENSES folder")
    gen.add_argument("--qt-source", required=True, help="the Qt source tree build.sh built")
    gen.add_argument("--qt-build", required=True, help="its Ninja build folder")
    gen.add_argument("--qt-file", action="append", required=True,
                     help="a Qt DLL or plugin as the folder holds it: Qt6Core.dll, platforms/qwindows.dll")
    gen.add_argument("--patches", required=True, help="packaging/windows/patches/qtbase")
    gen.add_argument("--runtime", action="append", default=[], help="a MinGW run-time DLL (its path)")
    gen.add_argument("--uninstaller", action="append", default=[],
                     help="NAME=STUB: the installer's uninstaller and the NSIS stub it is made of")
    gen.add_argument("--gpl3", default="/usr/share/common-licenses/GPL-3")
    chk = commands.add_parser("check")
    chk.add_argument("package")
    args = parser.parse_args()
    try:
        return generate(args) or 0 if args.command == "generate" else check(args)
    except (NoticeError, OSError, zipfile.BadZipFile) as error:
        print(f"notices.py: {error}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
