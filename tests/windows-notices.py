#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows packages' notices (packaging/windows/notices.py) on a small fixture: a Qt source
tree with its attribution files and a Ninja build of it (tests/windows-notices/), built for real
so that Ninja records the headers each object included.

  windows-notices.py [unittest options]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
NOTICES = os.path.join(SOURCE, "packaging", "windows", "notices.py")
FIXTURE = os.path.join(HERE, "windows-notices")
MINGW = "x86_64-w64-mingw32-g++-posix"
NSIS_STUB = "/usr/share/nsis/Stubs/lzma_solid-amd64-unicode"
RUNTIME_DLLS = ("libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll", "libssp-0.dll")
QT_FILES = ("Qt6Core.dll", "Qt6Gui.dll")


def run(*args):
    return subprocess.run([sys.executable, NOTICES, *args], capture_output=True, text=True, check=False)


def fixture_copy(work, targets=()):
    """The fixture in work/, its Qt build run (all of it, or only the targets given)."""
    shutil.copytree(FIXTURE, work, dirs_exist_ok=True)
    subprocess.run(["ninja", "-C", os.path.join(work, "qt-build"), "--quiet", *targets],
                   check=True, capture_output=True)


def generate(work, out, runtime=(), uninstaller=None):
    args = ["generate", "--out", out, "--name", "Tobrelo", "--version", "9.9",
            "--copyright", "2026 The Tobrelo developers", "--home-page", "www.example.org/olvex",
            "--project-file", "tobrelo.exe", "--project-file", "tobrelo-words.exe",
            "--project-licenses", os.path.join(SOURCE, "LICENSES"),
            "--qt-source", os.path.join(work, "qt6-base"), "--qt-build", os.path.join(work, "qt-build"),
            "--patches", os.path.join(work, "patches")]
    for name in QT_FILES:
        args += ["--qt-file", name]
    for path in runtime:
        args += ["--runtime", path]
    if uninstaller:
        args += ["--uninstaller", uninstaller]
    return run(*args)


def make_package(out, runtime=()):
    """A Windows folder as the install rules make it: the programs and DLLs, COPYING.txt and the
    project's licence texts under licenses/Tobrelo/, beside the generated notices."""
    for name in ("tobrelo.exe", "tobrelo-words.exe", *QT_FILES, *(os.path.basename(p) for p in runtime)):
        with open(os.path.join(out, name), "wb") as file:
            file.write(b"MZ")
    shutil.copyfile(os.path.join(SOURCE, "COPYING"), os.path.join(out, "COPYING.txt"))
    shutil.copytree(os.path.join(SOURCE, "LICENSES"), os.path.join(out, "licenses", "Tobrelo"))


def zip_folder(folder, zip_path, top="tobrelo-9.9-win64"):
    with zipfile.ZipFile(zip_path, "w") as archive:
        for root, _, names in os.walk(folder):
            for name in sorted(names):
                full = os.path.join(root, name)
                archive.write(full, f"{top}/{os.path.relpath(full, folder)}")


class Generate(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.work = os.path.join(cls.temp.name, "work")
        cls.out = os.path.join(cls.temp.name, "package")
        os.makedirs(cls.out)
        fixture_copy(cls.work)
        cls.result = generate(cls.work, cls.out)
        with open(os.path.join(cls.out, "THIRD-PARTY.txt"), encoding="utf-8") as file:
            cls.text = file.read()

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_generates(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)

    def test_components(self):
        # (name, in the notices?, why)
        cases = [
            ("SipHash Algorithm", True, "its folder's qhash.cpp is compiled into Qt Core"),
            ("MD5", True, "its source is included by a compiled file"),
            ("Unicode Character Database (UCD)", True, "a file it names is included"),
            ("Data Compression Library (zlib)", True, "compiled into Qt Core"),
            ("LibPNG", True, "a static library linked into Qt Gui"),
            ("Unicode Common Locale Data Repository (CLDR)", False, "the one file it names is not used"),
            ("LibJPEG-turbo", False, "only in a plugin the package does not carry"),
            ("Freetype 2", False, "only a header of its folder is included, for declarations"),
            ("KWin", False, "a build script outside src/, not shipped"),
        ]
        for name, expected, why in cases:
            with self.subTest(name=name):
                self.assertEqual(f". {name} (in Qt)\n" in self.text, expected, why)

    def test_licence_texts_copied(self):
        for path, content in [("licenses/Qt/LGPL-3.0-only.txt", "Lesser General Public License"),
                              ("licenses/Qt/GPL-3.0-only.txt", "General Public License"),
                              ("licenses/Qt-zlib/LICENSE.txt", "zlib licence"),
                              ("licenses/Qt-libpng/LICENSE.txt", "libpng licence"),
                              ("licenses/Qt-md5/COPYRIGHT.txt", "Colin Plumb")]:
            with self.subTest(path=path):
                with open(os.path.join(self.out, path), encoding="utf-8") as file:
                    self.assertIn(content, file.read())
                self.assertIn(path, self.text)

    def test_qt_names_its_source_and_patches(self):
        for needle in ["Qt 6.4.2 (qtbase)", "LGPL-3.0-only",
                       "Debian source package qt6-base 6.4.2+dfsg-10",
                       "apt-get source qt6-base=6.4.2+dfsg-10",
                       "cve-fixture.diff, cross.patch",
                       "packaging/windows/patches/qtbase/0001-fixture.patch",
                       "relink Tobrelo",
                       "Files:          Qt6Core.dll, Qt6Gui.dll",
                       "2016-2022 The Qt Company Ltd.",
                       "Version:        1.2.13",
                       "Copyright:      (C) 2012-2014 Jean-Philippe Aumasson,\n"
                       "                (C) 2012-2014 Daniel J. Bernstein"]:
            with self.subTest(needle=needle):
                self.assertIn(needle, self.text)

    def test_generated_package_passes_the_check(self):
        package = os.path.join(self.temp.name, "checked")
        shutil.copytree(self.out, package)
        make_package(package)
        result = run("check", package)
        self.assertEqual(result.returncode, 0, result.stdout)


class UnfinishedBuild(unittest.TestCase):
    def test_refused(self):
        """An object not yet compiled has no record of what it included: the notices would miss
        what it includes, so they are not written."""
        with tempfile.TemporaryDirectory() as temp:
            work = os.path.join(temp, "work")
            fixture_copy(work, ["bin/Qt6Core.dll"])
            result = generate(work, os.path.join(temp, "out"))
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("have not been compiled", result.stderr)


class Check(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        work = os.path.join(cls.temp.name, "work")
        cls.good = os.path.join(cls.temp.name, "good")
        os.makedirs(cls.good)
        fixture_copy(work)
        result = generate(work, cls.good)
        assert result.returncode == 0, result.stderr
        make_package(cls.good)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def plant(self, name, content):
        if content is None:
            os.remove(os.path.join(self.package, name))
            return
        os.makedirs(os.path.dirname(os.path.join(self.package, name)), exist_ok=True)
        with open(os.path.join(self.package, name), "wb") as file:
            file.write(content)

    def test_faults(self):
        # (fault, file, its new content or None to remove it, the message expected)
        cases = [
            ("nothing", None, None, None),
            ("a plugin with no notice", "imageformats/qjpeg.dll", b"MZ",
             "imageformats/qjpeg.dll is named in no notice"),
            ("a DLL with no notice", "zlib1.dll", b"MZ", "zlib1.dll is named in no notice"),
            ("a DLL named otherwise", "QT6CORE.DLL", b"MZ", "QT6CORE.DLL is named in no notice"),
            ("a program with no notice", "helper.exe", b"MZ", "helper.exe is named in no notice"),
            ("an empty licence", "licenses/Qt-zlib/LICENSE.txt", b" \r\n",
             "licenses/Qt-zlib/LICENSE.txt named in THIRD-PARTY.txt is empty"),
            ("a missing licence", "licenses/Qt/LGPL-3.0-only.txt", None,
             "licenses/Qt/LGPL-3.0-only.txt named in THIRD-PARTY.txt is missing"),
            ("a missing licence of our own", "COPYING.txt", None, "COPYING.txt named in THIRD-PARTY.txt is missing"),
            ("a licence text nobody names", "licenses/Qt-libjpeg/LICENSE.txt", b"text",
             "licenses/Qt-libjpeg/LICENSE.txt is named in no notice"),
            ("no notices at all", "THIRD-PARTY.txt", None, "no THIRD-PARTY.txt"),
        ]
        for form in ("folder", "zip"):
            for fault, name, content, message in cases:
                with self.subTest(form=form, fault=fault), tempfile.TemporaryDirectory() as temp:
                    self.package = os.path.join(temp, "package")
                    shutil.copytree(self.good, self.package)
                    if name:
                        self.plant(name, content)
                    target = self.package
                    if form == "zip":
                        target = os.path.join(temp, "tobrelo-9.9-win64.zip")
                        zip_folder(self.package, target)
                    result = run("check", target)
                    if message is None:
                        self.assertEqual(result.returncode, 0, result.stdout)
                    else:
                        self.assertEqual(result.returncode, 1, result.stdout)
                        self.assertIn(message, result.stdout)


@unittest.skipUnless(shutil.which(MINGW) and os.path.isfile(NSIS_STUB), f"{MINGW} or NSIS is not installed")
class MinGWRuntime(unittest.TestCase):
    """The parts that come from this machine's Debian packages: MinGW's run-time DLLs and the
    uninstaller's NSIS stub."""

    def test_runtime_dlls(self):
        runtime = [subprocess.run([MINGW, f"-print-file-name={name}"], capture_output=True, text=True,
                                  check=True).stdout.strip() for name in RUNTIME_DLLS]
        with tempfile.TemporaryDirectory() as temp:
            work, out = os.path.join(temp, "work"), os.path.join(temp, "out")
            os.makedirs(out)
            fixture_copy(work)
            result = generate(work, out, runtime, f"Uninstall.exe={NSIS_STUB}")
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(os.path.join(out, "THIRD-PARTY.txt"), encoding="utf-8") as file:
                text = file.read()
            for package in ("gcc-mingw-w64-x86-64-posix-runtime", "mingw-w64-x86-64-dev", "nsis-common"):
                version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                                         capture_output=True, text=True, check=True).stdout
                with self.subTest(package=package):
                    self.assertIn(f"{version} (Debian package {package})", text)
            self.assertEqual(text.count("GPL-3.0-or-later WITH GCC-exception-3.1"), 3)
            # GCC's run-time libraries name the GCC sources they were built from.
            built_using = subprocess.run(["dpkg-query", "-W", "-f=${Built-Using}", "gcc-mingw-w64-x86-64-posix-runtime"],
                                         capture_output=True, text=True, check=True).stdout
            gcc, gcc_version = built_using.split(" (= ")[0], built_using.split(" (= ")[1].rstrip(")")
            self.assertEqual(text.count(f"apt-get source {gcc}={gcc_version}"), 3)
            # The holders, from the copyright files: GCC's statement, winpthreads' stanzas.
            self.assertEqual(text.count("2018, 2019 Free Software Foundation, Inc."), 3)
            self.assertIn("Copyright:      2011-2016 mingw-w64 project\n                2010 Lockless Inc.", text)
            with open(os.path.join(out, "licenses/MinGW/GCC-exception-3.1.txt"), encoding="utf-8") as file:
                exception = file.read()
            self.assertTrue(exception.startswith("GCC RUNTIME LIBRARY EXCEPTION"))
            self.assertIn("2. No Weakening of GCC Copyleft.", exception)
            self.assertNotIn("libquadmath", exception)
            make_package(out, runtime)
            with open(os.path.join(out, "Uninstall.exe"), "wb") as file:
                file.write(b"MZ")
            result = run("check", out)
            self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
